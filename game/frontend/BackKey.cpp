/*
 * On Escape, hides the popup if it is showing and otherwise calls goBack if one is set, so one
 * press never does both.
 */
#include "game/frontend/BackKey.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/WarningPopup.h"

namespace skyrun {

void BackKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    WarningPopup* open = popup.Get();
    if (open && open->gameObject().activeInHierarchy()) {
        if (open->popupAnimator) open->popupAnimator->SetTrigger("hide");
        return;
    }
    if (goBack) goBack();
}

}  // namespace skyrun
