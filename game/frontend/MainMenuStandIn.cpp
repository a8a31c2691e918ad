/*
 * Routes the menu's controls to scene loads, the social service and the rate-request panel. Going
 * to a run and opening a sub-screen differ in the music mood they set first; both then show the
 * overlay and start a routine that requests the scene after a pause. Escape and the panel's own
 * closing method share one path, which ends at the review manager.
 */
#include "game/frontend/MainMenuStandIn.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/DataStorage.h"
#include "game/frontend/MusicManager.h"
#include "game/services/PluginManager.h"
#include "game/services/ReviewManager.h"

namespace skyrun {

std::string MainMenuStandIn::NextSceneName() {
    return DataStorage::GetCurrentPlayedRound() > 0 ? "Level" : "Tutorial";
}

void MainMenuStandIn::Go() {
    // The run has its own music.
    SetMusic(MainMenuMusicState::MuteMusic);
    Load(NextSceneName());
}

void MainMenuStandIn::Open(const std::string& sceneName) {
    // Sub-screens keep the menu music, muffled.
    SetMusic(MainMenuMusicState::LowPass);
    Load(sceneName);
}

void MainMenuStandIn::SetMusic(MainMenuMusicState state) {
    // The player is looked up, not created: with none in the world the mood change is dropped and
    // the load still goes ahead.
    if (auto* music = gameObject().world().FindObjectOfType<MusicManager>())
        music->SetMusicState(state);
}

void MainMenuStandIn::Load(const std::string& sceneName) {
    if (Animator* overlay = loadingImage.Get()) {
        overlay->gameObject().SetActive(true);
        overlay->SetTrigger("show");
    }
    // Started with or without an overlay, so the delay before the load is the same in both cases.
    StartRoutine(LoadAfterOverlay(sceneName));
}

void MainMenuStandIn::Start() {
    if (askForRating) ShowRateRequestPanel();
}

void MainMenuStandIn::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    const GameObject* panel = rateReviewRequest.Get();
    if (panel && panel->activeInHierarchy()) HideRateRequestPanel();
}

void MainMenuStandIn::ShowLeaderboard() {
    if (PluginManager::targetAppStore == TargetAppstore::Tarvino_Android) return;
    PluginManager::socialPlugin().ShowLeaderboardUI();
}

void MainMenuStandIn::ShowAchievements() {
    if (PluginManager::targetAppStore == TargetAppstore::Tarvino_Android) return;
    PluginManager::socialPlugin().ShowAchievementsUI();
}

bool MainMenuStandIn::ShowsSocialButtons() {
    return !PluginManager::SocialServiceIsEmpty();
}

void MainMenuStandIn::ShowRateRequestPanel() {
    if (GameObject* panel = rateReviewRequest.Get()) panel->SetActive(true);
}

void MainMenuStandIn::HideRateRequestPanel() {
    // Passes on the answer and leaves the panel's active state alone; without a review manager
    // nothing happens.
    if (ReviewManager* review = reviewManager.Get())
        review->HandleRateReview(ReviewManager::kRemindLater);
}

// The name is taken by value because the routine outlives the caller's string while it waits.
Routine MainMenuStandIn::LoadAfterOverlay(std::string sceneName) {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad(sceneName);
}

}  // namespace skyrun
