#include "game/arena/MenuNavigationSwitch.h"

#include "engine/core/Assert.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/GameManager.h"
#include "game/arena/PlayerControllerBase.h"

namespace skyrun {

void MenuNavigationSwitch::Awake() {
    // Off from the scene's very first frame: a key still held from the menu must not press.
    EventSystem::SetNavigationEnabled(false);
}

void MenuNavigationSwitch::Start() {
    // Without its run the switch leaves navigation off, as for a flying head.
    if (!SKYRUN_ASSERT(gameManager, "menu navigation switch has no game manager")) SetEnabled(false);
}

void MenuNavigationSwitch::Update() {
    EventSystem::SetNavigationEnabled(WantsNavigation());
}

void MenuNavigationSwitch::OnDestroy() {
    EventSystem::SetNavigationEnabled(true);
}

bool MenuNavigationSwitch::WantsNavigation() const {
    const PlayerControllerBase* head = gameManager->playerController.Get();
    return gameManager->isPaused || (head && head->IsDead());
}

}  // namespace skyrun
