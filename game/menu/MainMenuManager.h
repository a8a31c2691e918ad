#pragma once
// The main menu's hub: the high score, the spinner countdown, the stack of open panels with
// the Escape key's order, quitting, the loads of the other screens and the daily-reward and
// rate-request hooks. World buttons ask it whether a tap may act.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/sound/MainMenuMusicState.h"

namespace skyrun {

class Animator;
class AudioSource;
class DailyRewardManager;
class GameObject;
class MainMenuCameraController;
class MusicManager;
class Text;

class MainMenuManager : public Component {
public:
    // Quits the application; installed by the program (tests record it).
    static inline std::function<void()> quitApplication;

    Ref<Text> highscoreText;
    Ref<Text> spinnerTimeText;
    Ref<Text> spinnerReadyText;
    int spinnerSecondsRemained = 0;
    int spinnerWaitSeconds = 0;
    Ref<MainMenuCameraController> mainMenuCameraController;
    // The process's music player, found at start (absent when the menu opens on its own).
    Ref<MusicManager> mainMenuMusic;
    Ref<Animator> loadingImage;
    Ref<GameObject> settingPanel;
    Ref<GameObject> quitMessage;
    Ref<GameObject> rateReviewRequest;
    Ref<GameObject> dailyRewardPanel;
    Ref<DailyRewardManager> dailyRewardManager;
    Ref<AudioSource> audioSource;
    AudioClipPtr buttonSound;
    std::vector<Ref<GameObject>> hiddenAtStart;
    // Where the selected character stands in the diorama; the character screen's reduced
    // preview goes under it.
    Ref<GameObject> characterPreviewSlot;
    // The rate panel's answer (1: remind later); set by the scene to the review manager.
    std::function<void(int)> handleRateReview;
    // Set by the scene when the rating is due: the panel opens as the menu does.
    bool askForRating = false;

    void Start() override;
    void Update() override;

    void ShowSettingsPanel();
    void HideSettingsPanel();
    void ShowQuitPanel();
    void HideQuitPanel();
    void ShowDailyRewardPanel();
    void HideDailyRewardPanel();
    void ShowRateRequestPanel();
    void HideRateRequestPanel();
    // The review manager's word that its panel closed by one of its own controls.
    void RateRequestClosed();
    // The daily reward's popup over the panels (its manager calls these two).
    void ShowWarningPanel();
    void HideWarningPanel();
    void QuitGame();
    void PlayButtonSound();
    void CheckDailyReward();

    // Sets the music's mood, covers the screen and loads `sceneName` 0.5 s later; an unknown
    // scene is logged and the menu stays as it is. Once a load is under way nothing more is
    // loaded or opened.
    void LoadScene(const std::string& sceneName,
                   MainMenuMusicState music = MainMenuMusicState::LowPass);
    bool loading() const { return loading_; }
    const std::vector<Ref<GameObject>>& PanelTransformList() const { return panelTransformList_; }
    bool AnyPanelOpen() const { return !panelTransformList_.empty(); }

    // "00042"; a score of more digits shows in full.
    static std::string FormatHighscore(int score);
    // "2:59:59".
    static std::string FormatCountdown(int seconds);
    // Seconds left until the spinner is ready for `elapsed` real seconds since the last spin;
    // a negative `elapsed` (the clock was set back) counts down on its own from `previous`.
    static int SecondsRemained(int wait, double elapsed, int previous);

private:
    Routine SpinnerCountdown();
    void SpinnerTick();
    Routine LoadAfterCover(std::string sceneName);
    void GiveDailyReward();
    void OpenDailyReward(bool automatic);
    void Push(GameObject* panel);
    void Remove(const Ref<GameObject>& panel);
    bool OnTop(const Ref<GameObject>& panel) const;
    GameObject* DailyRewardObject() const;
    GameObject* WarningPopupObject() const;
    static void HideByAnimator(GameObject* panel);
    void OnEscape();
    void ConnectDailyReward();

    std::vector<Ref<GameObject>> panelTransformList_;
    bool loading_ = false;
};

}  // namespace skyrun
