/*
 * Leaves a pop-up's end to its animation: the "score_popup" animator has to raise the event
 * DestroyMe, which the handler registered in Awake answers by destroying the whole object. No
 * timer here does it instead, so a clip without that event would leave the text in the world.
 */
#include "game/templates/ScorePopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

void ScorePopup::Awake() {
    RegisterEvent("DestroyMe", [this](const AnimationEventArg&) {
        gameObject().world().Destroy(&gameObject());
    });
}

void ScorePopup::Register() {
    Template::Register(kTemplate, [](GameObject& root) {
        root.AddComponent<RectTransform>()->SetSize({300, 110});
        Text* text = UiFactory::AddText(root, "Text", "+0", {.size = {300, 110}}, 72, true);
        text->color = Color::FromHex("#E0892B");
        root.AddComponent<ScorePopup>();
        root.AddComponent<Animator>("score_popup");
    });
}

}  // namespace skyrun
