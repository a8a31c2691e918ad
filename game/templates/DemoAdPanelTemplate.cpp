/*
 * Builds the demo ad's screen from UI pieces and registers it as a template. The panel component
 * is added first so that the countdown label can be stored in it and the close button can call it.
 */
#include "game/templates/DemoAdPanelTemplate.h"

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/services/DemoAdPanel.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

void Build(GameObject& root) {
    // Order 200 is well above the 60 and 70 given to the warning popup and the wait overlay.
    UiFactory::MakeScreenCanvas(root, 200);
    auto* panel = root.AddComponent<DemoAdPanel>();
    UiFactory::AddImage(root, "Dim", "", {.size = {1920, 1080}}, Color{0, 0, 0, 0.7f});
    UiFactory::AddImage(root, "Screen", "ui/panel", {.size = {900, 560}});
    UiFactory::AddText(root, "Title", Phrase("Popup Messages/Ads Messages/Demo Ad"),
                       {.position = {0, 170}, .size = {800, 100}}, 72);
    panel->countdownText = UiFactory::AddText(root, "Countdown", "3",
                                              {.position = {0, 0}, .size = {300, 180}}, 150, true);
    // The callback checks this reference on each press and does nothing once the panel is gone.
    Ref<DemoAdPanel> ref = panel;
    UiFactory::AddButton(
        root, "Close", "", {.position = {370, 200}, .size = {120, 120}},
        [ref] {
            if (ref) ref->Close();
        },
        "ui/close_button");
}

}  // namespace

void DemoAdPanelTemplate::Register() {
    Template::Register(DemoAdPanel::kTemplate, Build);
}

}  // namespace skyrun
