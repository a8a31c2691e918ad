#include "game/frontend/MainMenuStandIn.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/DataStorage.h"

namespace skyrun {

std::string MainMenuStandIn::NextSceneName() {
    return DataStorage::GetCurrentPlayedRound() > 0 ? "Level" : "Tutorial";
}

void MainMenuStandIn::Go() {
    Open(NextSceneName());
}

void MainMenuStandIn::Open(const std::string& sceneName) {
    if (Animator* overlay = loadingImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    StartRoutine(LoadAfterOverlay(sceneName));
}

Routine MainMenuStandIn::LoadAfterOverlay(std::string sceneName) {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad(sceneName);
}

}  // namespace skyrun
