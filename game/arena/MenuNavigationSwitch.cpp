#include "game/arena/MenuNavigationSwitch.h"

#include "engine/ui/EventSystem.h"
#include "game/arena/GameManager.h"
#include "game/arena/PlayerControllerBase.h"

namespace skyrun {

void MenuNavigationSwitch::Awake() {
    // Off from the scene's very first frame: a key still held from the menu must not press.
    EventSystem::SetNavigationEnabled(false);
}

void MenuNavigationSwitch::Update() {
    EventSystem::SetNavigationEnabled(WantsNavigation());
}

void MenuNavigationSwitch::OnDestroy() {
    EventSystem::SetNavigationEnabled(true);
}

bool MenuNavigationSwitch::WantsNavigation() const {
    if (!gameManager) return false;
    const PlayerControllerBase* head = gameManager->playerController.Get();
    return gameManager->isPaused || (head && head->IsDead());
}

}  // namespace skyrun
