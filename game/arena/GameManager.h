#pragma once
// The run manager of the arena and tutorial scenes: starts a run, keeps its score, pause,
// freeze and focus handling, the single revive offer, the end of the run with its results,
// and leaving the scene. It is also the hub through which the scene's objects reach each other.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/VignetteEffect.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/common/CatalogueObjects.h"
#include "game/common/CharacterNames.h"
#include "game/common/DeathType.h"

namespace skyrun {

class Button;
class CameraController;
class CataloguePage;
class EnergyBarController;
class GameAudio;
class GameObject;
class GameOverScript;
class Image;
class ItemManager;
class LevelManager;
class PlayerControllerBase;
class Text;

class GameManager : public Component {
public:
    static constexpr int STAR_POINT = 50;
    static constexpr int LEVEL_POINT = 800;
    static constexpr int SOLDIER_KILL_POINT = 150;
    static constexpr int ASSAULT_KILL_POINT = 250;
    static constexpr int SNIPER_KILL_POINT = 350;
    static constexpr int BIG_KILL_POINT = 600;
    static constexpr int ROBOT_KILL_POINT = 800;
    static constexpr int HIT_CLOUD_BONUS = 50;
    static constexpr int WAKE_TREE_BONUS = 100;
    static constexpr int ESCAPE_VACUUM_BONUS = 100;

    // Scene-configured references and values.
    bool isTutorial = false;
    Ref<LevelManager> levelManager;
    Ref<ItemManager> itemManager;
    std::array<Template, kCharacterCount> playerTemplates{};
    Template paperHoleTemplate;
    Ref<GameAudio> audioManager;
    bool isPaused = false;
    bool isRestarting = false;
    Ref<Animator> gameCamera;
    Ref<VignetteEffect> vignetteEffect;
    Ref<CameraController> cameraController;
    Ref<PlayerControllerBase> playerController;
    Ref<EnergyBarController> energyBarController;
    Ref<Animator> loadingImage;
    Ref<Animator> pauseButton;
    Ref<GameObject> pausePanel;
    Ref<CataloguePage> cataloguePanel;
    Ref<GameObject> revivePanel;
    int reviveTime = 5;
    Ref<Text> reviveTimerText;
    Ref<Button> reviveButton;
    RoutineHandle reviveTimerHandle;
    bool reviveUsed = false;
    bool resultsShown = false;
    Ref<GameOverScript> gameoverPanelLeft;
    Ref<GameOverScript> gameoverPanelRight;
    Ref<GameObject> rateReviewPanel;
    int enemiesKilled = 0;
    int erasersCollected = 0;
    int coinsCollected = 0;
    Ref<Text> playerScoreText;
    Ref<Animator> playerScoreAnimator;
    Ref<Animator> playerScoreSubAnimator;
    int currentPlayedRound = 0;
    int playerScore = 0;
    int currentHighscore = 0;
    bool isHighscoreChanged = false;
    int remainedScore = 0;
    Template bonusScoreText;
    Ref<Animator> mysteryBoxNotificationAnimator;
    Ref<Image> mysteryBoxItemImage;
    Ref<Text> mysteryBoxItemText;
    Ref<GameObject> worldCanvas;
    DeathType deathType = DeathType::EatenDeath;

    bool IsRestarting() const { return isRestarting; }
    int PlayerScore() const { return playerScore; }

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

    void AddScore(int amount);
    void HitShake();
    void DangerShake(bool isShake);
    void pauseGame();
    void resumeGame();
    void FreezeGame();
    void UnFreezeGame();
    void ShowCatalogue(CatalogueObjects catalogueObject);
    void ShowRevivePanel(DeathType gameOverType);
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
    Routine HideNotificationAfter(float seconds);
    void CreditRunItems();

    ReviveOffer reviveOffer_ = ReviveOffer::Closed;
    // The timed hide of the notification label, cancelled by the next show.
    RoutineHandle notificationHide_;
    // Box erasers and coins reach the balances once, on whichever way the run ends.
    bool runItemsCredited_ = false;
};

}  // namespace skyrun
