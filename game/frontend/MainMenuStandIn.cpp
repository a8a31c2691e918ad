#include "game/frontend/MainMenuStandIn.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/DataStorage.h"
#include "game/frontend/MusicManager.h"

namespace skyrun {

std::string MainMenuStandIn::NextSceneName() {
    if (DataStorage::GetCurrentPlayedRound() > 0) return "Level";
    if (World::IsSceneRegistered("Tutorial")) return "Tutorial";
    Log::Info("No \"Tutorial\" scene in this build; starting \"Level\"");
    return "Level";
}

void MainMenuStandIn::Go() {
    // The run has its own music.
    if (auto* music = gameObject().world().FindObjectOfType<MusicManager>())
        music->SetMusicState(MainMenuMusicState::MuteMusic);
    if (Animator* overlay = loadingImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    StartRoutine(LoadAfterOverlay(NextSceneName()));
}

Routine MainMenuStandIn::LoadAfterOverlay(std::string sceneName) {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad(sceneName);
}

}  // namespace skyrun
