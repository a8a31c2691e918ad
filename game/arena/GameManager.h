#pragma once
// The run manager of the arena and tutorial scenes: starts a run, owns pause, freeze and focus
// handling, the single revive offer, the end of the run with its results, and leaving the
// scene. Its display and its score and experience are parts of their own; the pieces it spawns
// reach the run through the context it hands them.
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "game/arena/RunContext.h"
#include "game/arena/RunFlow.h"
#include "game/arena/RunHud.h"
#include "game/arena/RunScore.h"
#include "game/arena/RunWiring.h"
#include "game/common/CatalogueObjects.h"
#include "game/common/DeathType.h"

namespace skyrun {

class PlayerControllerBase;

class GameManager : public RunFlow {
public:
    // The scene's references, filled by the scene builders and the templates.
    RunWiring wiring;
    bool isPaused = false;
    bool isRestarting = false;
    Ref<PlayerControllerBase> playerController;
    int reviveTime = 5;
    RoutineHandle reviveTimerHandle;
    bool reviveUsed = false;
    bool resultsShown = false;
    int currentPlayedRound = 0;
    DeathType deathType = DeathType::EatenDeath;
    // The run's parts: its display, and its score and experience.
    RunHud hud{*this, wiring};
    RunScore score{hud};

    // The run as its spawned pieces see it; the head is in it once SpawnPlayer has run.
    RunContext Context();
    bool IsRestarting() const override { return isRestarting; }
    int PlayerScore() const { return score.PlayerScore(); }

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void AddScore(int amount);
    void HitShake();
    void DangerShake(bool isShake);
    void pauseGame() override;
    void resumeGame() override;
    void FreezeGame();
    void UnFreezeGame();
    void ShowCatalogue(CatalogueObjects catalogueObject) override;
    void ShowRevivePanel(DeathType gameOverType) override;
    bool IsPaused() const override { return isPaused; }
    bool HeadIsDead() const override;
    void Revive();
    void SkipRevive();
    void Gameover(bool skipImmediate);
    void Restart();
    void GoToMainMenu();
    void ShowLastAvailableCharacter();
    void ShowNotification(const std::string& iconSprite, float showTime);
    void ShowNotification(const std::string& iconSprite);
    void HideNotification();
    void XpCounter();
    void DebugKill();
    void SpawnPlayer();
    void showResults();

private:
    // Where the revive offer stands: the skip button, the countdown and the video's answer
    // may all arrive, but only the first answer to an open offer counts, so a run never ends
    // (and pays) twice nor revives after it ended.
    enum class ReviveOffer { Closed, Open, Watching };

    void OnEscape();
    void StopReviveCountdown();
    Routine ReviveCountdown();
    void OnRewardedVideoClosed(bool success);
    void HideRevivePanel();
    void Leave(const std::string& sceneName);
    void Unpause();

    ReviveOffer reviveOffer_ = ReviveOffer::Closed;
};

}  // namespace skyrun
