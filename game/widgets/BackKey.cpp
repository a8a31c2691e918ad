#include "game/widgets/BackKey.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {

void BackKey::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    // An open popup takes Escape itself.
    WarningPopup* open = popup.Get();
    if (open && open->gameObject().activeInHierarchy()) return;
    if (goBack) goBack();
}

}  // namespace skyrun
