/*
 * Runs one game from the head's spawn to its results and the change of scene. Start creates the
 * head and links it with the level director, hearts and camera. A death handed to ShowRevivePanel
 * either opens the revive offer or goes straight to Gameover; the offer ends in a rewarded video
 * that revives the head or in SkipRevive, which leads to Gameover as well. The clock is stopped
 * both by the player's pause and by a freeze for a page or video, and isPaused tells the two apart
 * when a freeze ends.
 */
#include "game/arena/GameManager.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/arena/CameraController.h"
#include "game/arena/CataloguePage.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/GameAudio.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/HeadItemsHook.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/arena/RunRules.h"
#include "game/arena/SelectedCharacter.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

void GameManager::Start() {
    if (wiring.loadingImage) wiring.loadingImage->gameObject().SetActive(true);
    score.currentHighscore = Saved().GetHighscore();
    // The setting is a number read as a switch: above 0.5 is on, so exactly 0.5 leaves the
    // vignette off.
    if (wiring.vignetteEffect)
        wiring.vignetteEffect->SetEnabled(
            Saved().GetSettings(DataStorage::SettingSections::Graphics) > 0.5f);
    SpawnPlayer();
    // The saved number is that of the last run begun, so a saved 4 makes this run 5. It is written
    // back at the start, so a run left halfway still counts.
    currentPlayedRound = Saved().GetCurrentPlayedRound() + 1;
    Saved().SetCurrentPlayedRound(currentPlayedRound);
    // Ask early so that a video can be ready when the revive is offered.
    if (!PluginManager::adsPlugin().IsRewardedAdAvailable())
        PluginManager::adsPlugin().requestRewardedAd();
}

void GameManager::SpawnPlayer() {
    int index = static_cast<int>(SelectedCharacter::Owned());
    // The range is tested before the template slot, so a bad number never indexes the array. An
    // empty slot falls back to Robot in the same way.
    if (index < 0 || index >= kCharacterCount ||
        !wiring.playerTemplates[static_cast<std::size_t>(index)]) {
        Log::Warning("no template for character " + std::to_string(index) + "; using Robot");
        index = static_cast<int>(CharacterNames::Robot);
    }
    GameObject* head = Instantiate(wiring.playerTemplates[static_cast<std::size_t>(index)],
                                   Vec3(0.0f, 5.0f, 0.0f), IdentityQuat());
    playerController = head->GetComponent<PlayerControllerBase>();
    // Every step of the run from here on needs the head; without one the run stands still.
    if (!SKYRUN_ASSERT(playerController, "character template has no PlayerControllerBase")) {
        // Disabling the component keeps Update from running, whose key handling uses the head
        // without a null check.
        SetEnabled(false);
        return;
    }
    // Taken only now because the context copies the head reference; built before the spawn it
    // would hand out an empty one.
    const RunContext run = Context();
    playerController->run = run;
    if (wiring.levelManager) wiring.levelManager->run = run;
    if (wiring.energyBarController) {
        // Linked in both directions: the head reports its hits to the bar, and the bar follows the
        // head and reads its values.
        playerController->energyBar = wiring.energyBarController;
        wiring.energyBarController->playerController = playerController;
    }
    if (wiring.cameraController) wiring.cameraController->player = playerController;
}

// The HUD and score go out as pointers to this manager's own members, so all holders work on the
// same score, and a context must not be used after the manager is gone.
RunContext GameManager::Context() {
    return {.isTutorial = wiring.isTutorial,
            .head = playerController,
            .levelDirector = wiring.levelManager,
            .audio = wiring.audioManager,
            .camera = wiring.gameCamera,
            .hud = &hud,
            .score = &score,
            .flow = this,
            .items = wiring.itemManager};
}

void GameManager::Update() {
    if (Input::GetKeyDown(Key::Escape) && !wiring.isTutorial) OnEscape();
    if (Session().developerKeys && Input::GetKeyDown(Key::K)) DebugKill();
}

void GameManager::OnEscape() {
    // A page still playing its close is closed already: Escape then pauses as usual.
    if (wiring.cataloguePanel && wiring.cataloguePanel->isShowing()) {
        // Returns at once so that the press that closes the page does not also pause the game.
        wiring.cataloguePanel->Hide();
        return;
    }
    if (isPaused)
        resumeGame();
    else
        pauseGame();
    // A dead head cannot pause, so Escape after death leaves the run.
    if (playerController->IsDead()) GoToMainMenu();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    // Regaining focus changes nothing: a run paused by losing it waits for the player to resume.
    if (hasFocus) return;
    if (SceneManager::ActiveSceneName() == "Tutorial") return;
    if (wiring.rateReviewPanel && wiring.rateReviewPanel->activeInHierarchy()) return;
    pauseGame();
}

void GameManager::AddScore(int amount) {
    score.AddScore(amount);
}

void GameManager::HitShake() {
    // A fresh context is built for each call, so the shake uses the references as they are now.
    Context().HitShake();
}

void GameManager::DangerShake(bool isShake) {
    Context().DangerShake(isShake);
}

// Also false while no head exists, so a caller cannot take false as proof of a living head.
bool GameManager::HeadIsDead() const {
    return playerController && playerController->IsDead();
}

void GameManager::pauseGame() {
    // Focus can be lost before Start has spawned the head, so the head may still be missing.
    if (isPaused || (playerController && playerController->IsDead())) return;
    isPaused = true;
    if (wiring.levelManager) wiring.levelManager->PauseInvert();
    if (wiring.pausePanel) {
        wiring.pausePanel->SetActive(true);
        if (playerController) {
            Vec3 at = playerController->transform().position();
            // Only x is adjusted; the panel keeps the head's height and depth.
            at.x = RunRules::PausePanelX(at.x);
            wiring.pausePanel->transform().SetPosition(at);
        }
    }
    if (wiring.audioManager) wiring.audioManager->PauseMusic();
    Time::SetTimeScale(0.0f);
    hud.ShowPauseButton(false);
}

void GameManager::resumeGame() {
    isPaused = false;
    if (wiring.pausePanel) wiring.pausePanel->SetActive(false);
    Time::SetTimeScale(1.0f);
    if (wiring.levelManager) wiring.levelManager->ResumeInvert();
    if (wiring.audioManager) wiring.audioManager->ResumeMusic();
    hud.ShowPauseButton(true);
}

// Leaves isPaused untouched, which lets UnFreezeGame see whether a real pause lies underneath and
// keep the clock stopped for it.
void GameManager::FreezeGame() {
    if (wiring.audioManager) wiring.audioManager->MuteMusic();
    Time::SetTimeScale(0.0f);
}

void GameManager::UnFreezeGame() {
    if (isPaused) {
        // A pause taken meanwhile stays in force.
        if (wiring.audioManager) wiring.audioManager->PauseMusic();
        return;
    }
    Time::SetTimeScale(1.0f);
    if (wiring.audioManager) wiring.audioManager->ResumeMusic();
}

void GameManager::ShowCatalogue(CatalogueObjects catalogueObject) {
    // Without a page nothing may freeze, since closing the page is what gives the game back.
    if (!wiring.cataloguePanel) return;
    wiring.cataloguePanel->gameObject().SetActive(true);
    wiring.cataloguePanel->Init(catalogueObject, this);
    hud.ShowPauseButton(false);
    FreezeGame();
}

void GameManager::DebugKill() {
    playerController->Death(DeathType::BulletHitDeath);
}

void GameManager::ShowRevivePanel(DeathType gameOverType) {
    playerController->FreeController();
    // Stored before the offer is decided, because Gameover and showResults read it on either path.
    deathType = gameOverType;
    const bool available = PluginManager::adsPlugin().IsRewardedAdAvailable();
    if (!RunRules::OffersRevive(available, reviveUsed, score.playerScore)) {
        Gameover(false);
        return;
    }
    reviveOffer_ = ReviveOffer::Open;
    reviveTimerHandle = StartRoutine(ReviveCountdown());
    if (wiring.revivePanel) wiring.revivePanel->SetActive(true);
}

// Waits before it counts, and once more after showing 0. With reviveTime at 3 the text reads 2, 1
// and 0 after one, two and three seconds, and the offer lapses after four.
Routine GameManager::ReviveCountdown() {
    for (;;) {
        co_await Seconds{1.0f};
        if (reviveTime <= 0) break;
        --reviveTime;
        if (wiring.reviveTimerText) wiring.reviveTimerText->SetText(std::to_string(reviveTime));
    }
    // Cleared before SkipRevive, which would otherwise stop the very routine it is being called
    // from.
    reviveTimerHandle = {};
    SkipRevive();
}

void GameManager::StopReviveCountdown() {
    if (reviveTimerHandle) StopRoutine(reviveTimerHandle);
    reviveTimerHandle = {};
}

void GameManager::Revive() {
    // Only an open offer can be accepted, so a second press does not start a second video.
    if (reviveOffer_ != ReviveOffer::Open) return;
    reviveOffer_ = ReviveOffer::Watching;
    // The countdown must not run out and end the run while the video plays.
    StopReviveCountdown();
    Platform::Analytics().LogEvent("Watch Video Ad", {{"Revive Request", std::string("Revive")}});
    // The callbacks may arrive after this manager is gone, so they hold a Ref and test it rather
    // than capture this.
    Ref<GameManager> self = this;
    PluginManager::adsPlugin().ShowRewardedAds(
        [self](bool) {
            if (self) self->FreezeGame();
        },
        [self](bool success) {
            if (self) self->OnRewardedVideoClosed(success);
        });
}

void GameManager::OnRewardedVideoClosed(bool success) {
    // Comes before the state check because the video's start froze the game; returning first would
    // leave the clock at zero.
    UnFreezeGame();
    // Declined while the video played: the run has already ended.
    if (reviveOffer_ != ReviveOffer::Watching) return;
    // A video that closes without its reward counts as declining the offer.
    if (!success) {
        SkipRevive();
        return;
    }
    reviveOffer_ = ReviveOffer::Closed;
    // Handed to OffersRevive at the next death.
    reviveUsed = true;
    HideRevivePanel();
    playerController->Revive();
    hud.ShowPauseButton(true);
    if (wiring.levelManager) {
        wiring.levelManager->ResumeInvert();
        wiring.levelManager->PlayerRevived();
    }
    Platform::Analytics().LogEvent("Watch Video Ad", {{"Revive Reward", std::string("Revive")}});
}

void GameManager::HideRevivePanel() {
    if (!wiring.revivePanel) return;
    if (auto* animated = wiring.revivePanel->GetComponentInChildren<Animator>())
        animated->SetTrigger("hide");
}

void GameManager::SkipRevive() {
    // The countdown and an unrewarded video both end here. Closing the offer first lets only one
    // of them reach Gameover, and makes OnRewardedVideoClosed ignore a video that ends later.
    if (reviveOffer_ == ReviveOffer::Closed) return;
    reviveOffer_ = ReviveOffer::Closed;
    StopReviveCountdown();
    if (wiring.reviveButton) wiring.reviveButton->SetInteractable(false);
    HideRevivePanel();
    Gameover(false);
}

void GameManager::Gameover(bool skipImmediate) {
    const bool shot = deathType == DeathType::BulletHitDeath;
    if (shot && wiring.paperHoleTemplate)
        Instantiate(wiring.paperHoleTemplate, playerController->transform().position(), IdentityQuat());
    // A shot head gets its results after 0.5 seconds whatever the argument; for another death
    // Gameover(false) waits 2.5 seconds and Gameover(true) 0.5.
    Invoke([this] { showResults(); }, shot || skipImmediate ? 0.5f : 2.5f);
    if (auto* items = playerController->gameObject().GetComponent<HeadItemsHook>())
        items->SetSpriteOrder(6);
    const int level = wiring.levelManager ? wiring.levelManager->CurrentLevel() : 0;
    Platform::Analytics().LogEvent(
        "Level Failed", {{"Level", std::int64_t{level}}, {"Score", std::int64_t{score.playerScore}}});
}

void GameManager::showResults() {
    // Results (and the pay-out with them) come once per run, however often they are asked for.
    if (resultsShown) return;
    resultsShown = true;
    const Vec3 at = playerController->transform().position();
    Ref<GameOverScript> panel =
        RunRules::UsesLeftGameOverPanel(at.x) ? wiring.gameoverPanelLeft : wiring.gameoverPanelRight;
    if (panel) {
        panel->transform().SetPosition(at);
        panel->gameObject().SetActive(true);
    }
    {
        // The run's results and the panel's coins reach the disk together or not at all.
        PreferenceTransaction payout = Saved().WritesTogether();
        XpCounter();
        if (panel) panel->Init(score.playerScore, score.erasersCollected, deathType);
    }
    // A shot head plays its death animation only now, together with the results, and not at the
    // moment of the hit.
    if (deathType == DeathType::BulletHitDeath) playerController->PlayDieAnimation();
}

void GameManager::XpCounter() {
    // Without a level director no level is passed at all, which differs from passing level 0.
    score.XpCounter(wiring.levelManager ? std::optional(wiring.levelManager->CurrentLevel())
                                        : std::nullopt);
}

// Restores only the flag and the clock. The pause panel, pause button and music stay as they are,
// as the callers go on to leave the scene.
void GameManager::Unpause() {
    if (!isPaused) return;
    isPaused = false;
    Time::SetTimeScale(1.0f);
}

void GameManager::Leave(const std::string& sceneName) {
    // Leaving from the pause or the revive offer keeps what the boxes gave, as game over does.
    score.CreditRunItems();
    if (wiring.loadingImage) wiring.loadingImage->SetTrigger("show");
    // The name is captured by value: the caller's string may be gone when the load runs half a
    // second later.
    Invoke([sceneName] { SceneManager::LoadScene(sceneName); }, 0.5f);
}

void GameManager::Restart() {
    Unpause();
    isRestarting = true;
    // Loads the active scene again by its name, so a restart stays in whichever scene the run was
    // played.
    Leave(SceneManager::ActiveSceneName());
}

void GameManager::GoToMainMenu() {
    Unpause();
    isRestarting = true;
    Leave("Main Menu");
}

void GameManager::ShowLastAvailableCharacter() {
    Leave("Item Selection");
}

void GameManager::ShowNotification(const std::string& iconSprite, float showTime) {
    hud.ShowNotification(iconSprite, showTime);
}

void GameManager::ShowNotification(const std::string& iconSprite) {
    hud.ShowNotification(iconSprite);
}

void GameManager::HideNotification() {
    hud.HideNotification();
}

}  // namespace skyrun
