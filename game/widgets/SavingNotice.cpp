/*
 * Polls the save storage on each Update and touches the label only when its shown state must
 * change.
 */
#include "game/widgets/SavingNotice.h"

#include "engine/scene/GameObject.h"
#include "game/save/DataStorage.h"

namespace skyrun {

void SavingNotice::Update() {
    GameObject* shown = label.Get();
    if (!shown) return;
    const bool waiting = Saved().HasUnsavedChanges();
    if (shown->activeSelf() != waiting) shown->SetActive(waiting);
}

}  // namespace skyrun
