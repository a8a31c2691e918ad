/*
 * Builds the game-services view on the root that the template system passes in: shade, paper box,
 * title, rows and close button. The GameServicesPanel component is added before the rows, because
 * the loop stores their texts in it. Register ties the builder to the template name, and has to
 * run before a view asks for that name.
 */
#include "game/templates/GameServicesPanelTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameServicesPanel.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// Both the height of a row and the step to the next, so rows touch without overlapping.
constexpr float kRowHeight = 62.0f;

void Build(GameObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = 150;
    // The shade takes every touch, so nothing under the view reacts.
    UF::Fill(root, "Shade")->gameObject().AddComponent<Image>()->color = UiFactory::Shade();
    GameObject& box = UF::Box(root, "Box", {.size = {1560, 1010}})->gameObject();
    // Plain paper: a torn sheet this wide would leave too little room for the rows.
    UF::AddImage(box, "Ink", "", {.size = {1572, 1022}}, UF::Ink());
    // Lies over the ink, which is 12 larger each way, so a rim of ink 6 wide shows on each side.
    UF::AddImage(box, "Paper", "", {.size = {1560, 1010}}, UF::Paper());
    auto* panel = root.AddComponent<GameServicesPanel>();
    panel->titleText =
        UF::AddText(box, "Title", "", {.position = {0, 430}, .size = {1200, 110}}, 72, true);
    for (int i = 0; i < GameServicesPanel::kRows; ++i) {
        // Row 0 is at 340, row 1 at 278. The 14th, at 340 - 13 * 62 = -466, is the last that fits
        // above the box's lower edge at -505.
        const float y = 340.0f - static_cast<float>(i) * kRowHeight;
        Text* row = UF::AddText(box, "Row", "", {.position = {-110, y}, .size = {1240, kRowHeight}},
                                36, true);
        row->alignment = TextAnchor::MiddleLeft;
        // Row and value are added in the same pass, so one index finds both halves of a line.
        panel->rows.push_back(row);
        Text* value = UF::AddText(box, "Value", "",
                                  {.position = {610, y}, .size = {260, kRowHeight}}, 36, true);
        value->alignment = TextAnchor::MiddleRight;
        panel->values.push_back(value);
    }
    Ref<GameServicesPanel> ref = panel;
    UF::AddButton(
        box, "Close", "", {.position = {700, 440}, .size = {120, 120}},
        [ref] {
            if (ref) ref->Close();
        },
        "ui/close_button");
    panel->popupAnimator = EconomyUi::Animated(root, "warning_popup");
}
}  // namespace

void GameServicesPanelTemplate::Register() {
    Template::Register(GameServicesPanel::kTemplate, Build);
}

}  // namespace skyrun
