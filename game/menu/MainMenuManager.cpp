#include "game/menu/MainMenuManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuCameraController.h"
#include "game/rewards/DailyRewardManager.h"
#include "game/rewards/SpinnerHandleScript.h"
#include "game/save/DataStorage.h"
#include "game/services/GameServicesPanel.h"
#include "game/services/MessagePopup.h"
#include "game/session/GameSession.h"
#include "game/sound/MusicManager.h"

namespace skyrun {

namespace {
void SetShown(const Ref<Text>& text, bool shown) {
    if (Text* label = text.Get()) label->gameObject().SetActive(shown);
}
}  // namespace

std::string MainMenuManager::FormatHighscore(int score) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%05d", score);
    return text;
}

std::string MainMenuManager::FormatCountdown(int seconds) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

int MainMenuManager::SecondsRemained(int wait, double elapsed, int previous) {
    if (!std::isfinite(elapsed)) return 0;
    if (elapsed < 0.0) return std::min(previous, wait) - 1;
    return wait - static_cast<int>(std::min(elapsed, static_cast<double>(wait) + 1.0));
}

void MainMenuManager::Start() {
    if (Text* text = highscoreText.Get()) text->SetText(FormatHighscore(Saved().GetHighscore()));
    // The spinner's own wait, so the menu and the spinner agree on when it is ready.
    spinnerWaitSeconds = SpinnerHandleScript::ReadWaitSeconds();
    const double elapsed = Saved().GetSpinTime();
    spinnerSecondsRemained =
        elapsed < 0.0 ? spinnerWaitSeconds : SecondsRemained(spinnerWaitSeconds, elapsed, 0);
    StartRoutine(SpinnerCountdown());
    mainMenuMusic = gameObject().world().FindObjectOfType<MusicManager>();
    if (MusicManager* player = mainMenuMusic.Get())
        player->SetMusicState(MainMenuMusicState::Normal);
    ConnectDailyReward();
    // The menu offers the reward by itself when it is due.
    CheckDailyReward();
    if (askForRating) ShowRateRequestPanel();
    for (const Ref<GameObject>& hidden : hiddenAtStart)
        if (GameObject* object = hidden.Get()) object->SetActive(false);
}

Routine MainMenuManager::SpinnerCountdown() {
    do {
        SpinnerTick();
        co_await Seconds{1.0f};
    } while (spinnerSecondsRemained >= 0);
}

void MainMenuManager::SpinnerTick() {
    const bool inRange = spinnerSecondsRemained > 0 && spinnerSecondsRemained <= spinnerWaitSeconds;
    if (inRange) {
        spinnerSecondsRemained =
            SecondsRemained(spinnerWaitSeconds, Saved().GetSpinTime(), spinnerSecondsRemained);
        if (spinnerSecondsRemained > 0) {
            SetShown(spinnerReadyText, false);
            SetShown(spinnerTimeText, true);
            if (Text* text = spinnerTimeText.Get())
                text->SetText(FormatCountdown(spinnerSecondsRemained));
            return;
        }
    }
    SetShown(spinnerTimeText, false);
    SetShown(spinnerReadyText, true);
}

void MainMenuManager::Update() {
    // A panel that closed itself (its own controls, its hide animation) leaves the stack.
    std::erase_if(panelTransformList_,
                  [](const Ref<GameObject>& open) { return !open || !open->activeSelf(); });
    if (Input::GetKeyDown(Key::Escape)) OnEscape();
}

// The top panel closes, in this order of kinds; with none open the quit question opens.
void MainMenuManager::OnEscape() {
    if (loading_) return;
    // The leaderboard and achievements views close themselves on the same key.
    if (gameObject().world().FindObjectOfType<GameServicesPanel>()) return;
    if (panelTransformList_.empty()) return ShowQuitPanel();
    if (OnTop(quitMessage)) return HideQuitPanel();
    if (OnTop(settingPanel)) return HideSettingsPanel();
    if (OnTop(DailyRewardObject())) return HideDailyRewardPanel();
    if (OnTop(rateReviewRequest)) return HideRateRequestPanel();
    GameObject* popup = WarningPopupObject();
    if (popup && OnTop(popup)) HideWarningPanel();
}

bool MainMenuManager::OnTop(const Ref<GameObject>& panel) const {
    return panel && !panelTransformList_.empty() && panelTransformList_.back().Get() == panel.Get();
}

void MainMenuManager::Push(GameObject* panel) {
    if (!panel) return;
    Remove(panel);
    panelTransformList_.push_back(panel);
}

// Removes the panel and any entry whose object is gone.
void MainMenuManager::Remove(const Ref<GameObject>& panel) {
    GameObject* target = panel.Get();
    std::erase_if(panelTransformList_,
                  [target](const Ref<GameObject>& open) { return !open || open.Get() == target; });
}

// The panel the daily reward shows in: its own object unless the scene names another.
GameObject* MainMenuManager::DailyRewardObject() const {
    if (GameObject* panel = dailyRewardPanel.Get()) return panel;
    DailyRewardManager* daily = dailyRewardManager.Get();
    return daily ? &daily->gameObject() : nullptr;
}

GameObject* MainMenuManager::WarningPopupObject() const {
    const DailyRewardManager* daily = dailyRewardManager.Get();
    MessagePopup* popup = daily ? daily->warningPopup.Get() : nullptr;
    return popup ? &popup->gameObject() : nullptr;
}

// A panel whose hide animation ends by deactivating it; without an animator it goes at once.
void MainMenuManager::HideByAnimator(GameObject* panel) {
    if (!panel) return;
    if (Animator* animator = panel->GetComponent<Animator>())
        animator->SetTrigger("hide");
    else
        panel->SetActive(false);
}

void MainMenuManager::ShowSettingsPanel() {
    if (MainMenuCameraController* rig = mainMenuCameraController.Get()) rig->SetOptionsPosition();
    if (GameObject* panel = settingPanel.Get()) {
        panel->SetActive(true);
        Push(panel);
    }
}

void MainMenuManager::HideSettingsPanel() {
    HideByAnimator(settingPanel.Get());
    Remove(settingPanel);
}

void MainMenuManager::ShowQuitPanel() {
    GameObject* panel = quitMessage.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (MainMenuCameraController* rig = mainMenuCameraController.Get()) rig->SetOptionsPosition();
    Push(panel);
}

void MainMenuManager::HideQuitPanel() {
    if (GameObject* panel = quitMessage.Get()) panel->SetActive(false);
    Remove(quitMessage);
}

void MainMenuManager::QuitGame() {
    Log::Info("Quit requested");
    if (quitApplication) quitApplication();
}

void MainMenuManager::PlayButtonSound() {
    if (AudioSource* source = audioSource.Get(); source && buttonSound)
        source->PlayOneShot(buttonSound);
}

}  // namespace skyrun

namespace skyrun {

void MainMenuManager::LoadScene(const std::string& sceneName, MainMenuMusicState music) {
    if (loading_) return;
    if (!World::IsSceneRegistered(sceneName)) {
        Log::Warning("no scene \"" + sceneName + "\" in this build; the menu stays");
        return;
    }
    loading_ = true;
    if (MusicManager* player = mainMenuMusic.Get()) player->SetMusicState(music);
    if (Animator* cover = loadingImage.Get()) {
        cover->gameObject().SetActive(true);
        cover->SetTrigger("show");
    }
    StartRoutine(LoadAfterCover(sceneName));
}

Routine MainMenuManager::LoadAfterCover(std::string sceneName) {
    co_await Seconds{0.5f};
    gameObject().world().RequestSceneLoad(sceneName);
}

// Both the offered and the opened reward push the same panel; closing takes off only it and
// its popup, so a panel under it stays open.
void MainMenuManager::OpenDailyReward(bool automatic) {
    DailyRewardManager* daily = dailyRewardManager.Get();
    if (!daily) {
        Log::Warning("the menu has no daily reward panel");
        return;
    }
    daily->gameObject().SetActive(true);
    daily->ShowDailyReward(automatic);
    if (MainMenuCameraController* rig = mainMenuCameraController.Get()) rig->SetOptionsPosition();
    Push(DailyRewardObject());
}

void MainMenuManager::ShowDailyRewardPanel() {
    OpenDailyReward(false);
}

void MainMenuManager::GiveDailyReward() {
    OpenDailyReward(true);
}

void MainMenuManager::HideDailyRewardPanel() {
    GameObject* panel = DailyRewardObject();
    HideByAnimator(panel);
    Remove(panel);
    // Its popup goes with it; the panels under it stay.
    if (GameObject* popup = WarningPopupObject(); popup && popup->activeSelf()) HideWarningPanel();
}

void MainMenuManager::ConnectDailyReward() {
    DailyRewardManager* daily = dailyRewardManager.Get();
    if (!daily) return;
    Ref<MainMenuManager> self = this;
    daily->showWarningPanel = [self] {
        if (self) self->ShowWarningPanel();
    };
    daily->hideWarningPanel = [self] {
        if (self) self->HideWarningPanel();
    };
    daily->closePanel = [self] {
        if (self) self->HideDailyRewardPanel();
    };
}

void MainMenuManager::ShowWarningPanel() {
    Push(WarningPopupObject());
}

void MainMenuManager::HideWarningPanel() {
    GameObject* popup = WarningPopupObject();
    if (!popup) return;
    HideByAnimator(popup);
    Remove(popup);
}

// Offered by itself only while today's reward is due and not yet taken: on a later date than
// the last collection, or in the first session on the stores that offer it then.
void MainMenuManager::CheckDailyReward() {
    if (!dailyRewardManager || !DailyRewardManager::IsRewardDue()) return;
    if (Saved().GetLastSessionTime() >= 1 || Session().firstSession) GiveDailyReward();
}

void MainMenuManager::ShowRateRequestPanel() {
    GameObject* panel = rateReviewRequest.Get();
    if (!panel) return;
    panel->SetActive(true);
    Push(panel);
}

void MainMenuManager::HideRateRequestPanel() {
    if (handleRateReview) handleRateReview(1);
    RateRequestClosed();
}

void MainMenuManager::RateRequestClosed() {
    if (GameObject* panel = rateReviewRequest.Get()) panel->SetActive(false);
    Remove(rateReviewRequest);
}

}  // namespace skyrun
