/*
 * Turns a vertical drag into a lever pull and gates it by a waiting period. SetSpinnerTime starts
 * a countdown that works out the time left from the saved spin each second until it sets isReady,
 * which SpinnerScript reads and clears again in Spin. A release below the pull line calls Hide a
 * moment later, which hands over to SpinnerScript::PullHandle, while Update springs the lever
 * back.
 */
#include "game/rewards/SpinnerHandleScript.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/rewards/SpinnerRules.h"
#include "game/rewards/SpinnerScript.h"
#include "game/save/DataStorage.h"
#include "game/save/Vibration.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"

namespace skyrun {

namespace {

// The head travels from 160 down to -50 and a release below 5 counts as a pull, so more than 155
// of the 210 units are needed.
constexpr float kPullLine = 5.0f;
constexpr float kHeadTop = 160.0f;
constexpr float kHeadBottom = -50.0f;
constexpr Vec2 kHeadDown{-3.0f, -50.0f};
constexpr Vec2 kHandleDown{-2.0f, -5.0f};

void PlayOnce(const Ref<AudioSource>& source, const AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// A zero or negative wait would make every spin ready at once, and SetSpinnerTime takes 0 as not
// read yet, so the result must be positive.
int SpinnerHandleScript::ReadWaitSeconds() {
    const int wait = Platform::RemoteSettings().GetInt("Spinner_wait_seconds", kDefaultWaitSeconds);
    if (wait > 0) return wait;
    Log::Warning("remote setting 'Spinner_wait_seconds' is " + std::to_string(wait) +
                 "; a wait must be positive, keeping " + std::to_string(kDefaultWaitSeconds));
    return kDefaultWaitSeconds;
}

// Hours are not wrapped into days: 3725 gives 01:02:05 and 90000 gives 25:00:00.
std::string SpinnerHandleScript::FormatRemained(int seconds) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void SpinnerHandleScript::OnEnable() {
    waitSeconds = ReadWaitSeconds();
}

int SpinnerHandleScript::SecondsRemained() {
    return SpinnerRules::SecondsRemained(waitSeconds, Saved().GetSpinTime());
}

void SpinnerHandleScript::ShowSkip(bool show) {
    if (skipWithAdButton) skipWithAdButton->SetActive(show);
    if (skipArrow) skipArrow->SetActive(show);
}

void SpinnerHandleScript::SetSpinnerTime() {
    // Read here too: a lever asked before it was enabled would otherwise wait 0 s.
    if (waitSeconds <= 0) waitSeconds = ReadWaitSeconds();
    spinnerSecondsRemained = SecondsRemained();
    IAdsPlugin& ads = PluginManager::adsPlugin();
    const bool available = ads.IsRewardedAdAvailable();
    if (!available) ads.requestRewardedAd();
    ShowSkip(available);
    // The earlier countdown is stopped first, since this runs again after a skip and whenever the
    // lever is shown; otherwise two would run side by side.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

void SpinnerHandleScript::ShowCountdownStep() {
    spinnerSecondsRemained = SecondsRemained();
    const bool ready = SpinnerRules::IsSpinReady(spinnerSecondsRemained);
    if (hintText) hintText->SetPhrase(ready ? "Spinner/Pull" : "Spinner/Locked");
    if (!ready) {
        if (spinnerTimeText) spinnerTimeText->SetText(FormatRemained(spinnerSecondsRemained));
        ShowSkip(PluginManager::adsPlugin().IsRewardedAdAvailable());
        return;
    }
    if (spinnerTimeText) spinnerTimeText->SetPhrase("Spinner/Ready");
    ShowSkip(false);
    isReady = true;
}

Routine SpinnerHandleScript::Countdown() {
    for (;;) {
        ShowCountdownStep();
        if (isReady) co_return;
        co_await Seconds{1.0f};
    }
}

void SpinnerHandleScript::SkipSpinnerTimer() {
    IAdsPlugin& ads = PluginManager::adsPlugin();
    if (!ads.IsRewardedAdAvailable()) return;
    Platform::Analytics().LogEvent("Watch Video Ad", {{"Skip Spinner Request", "Skip Spinner"}});
    // The video can outlast this component, so the callback holds a Ref and tests it before the
    // call.
    Ref<SpinnerHandleScript> self = this;
    ads.ShowRewardedAds([](bool) {},
                        [self](bool success) {
                            if (self) self->OnSkipVideoDone(success);
                        });
}

void SpinnerHandleScript::OnSkipVideoDone(bool success) {
    if (!success) return;
    // Must be saved before SetSpinnerTime, which reads the time back. With the default wait of
    // 10800 s, a spin moved back 10800 s leaves 0 and the lever becomes ready.
    Saved().SaveLastSpinTime(TimeStamp::Now().AddSeconds(-kSkipSeconds));
    spinnerSecondsRemained = SecondsRemained();
    SetSpinnerTime();
    Platform::Analytics().LogEvent("Watch Video Ad", {{"Skip Spinner Reward", "Skip Spinner"}});
    PushNotificationInitializer::CancelNotificationsOfType(
        PushNotificationInitializer::NOTIFICATION_TYPE_SPINNER);
}

Vec2 SpinnerHandleScript::HeadPosition() const {
    return handleHead ? handleHead->anchoredPosition() : kHeadRest;
}

void SpinnerHandleScript::PlaceLever(Vec2 head, Vec2 lever) {
    if (handleHead) handleHead->SetAnchoredPosition(head);
    if (handle) handle->SetAnchoredPosition(lever);
}

void SpinnerHandleScript::StartDrag(float pointerY) {
    isReturn = false;
    currentPosition = prevPosition = pointerY;
    PlayOnce(audioSource, spinnerHanldeDownSound);
    Vibration::Play(HapticFeedback::Light);
}

void SpinnerHandleScript::DragHandle(float pointerY) {
    currentPosition = pointerY;
    // Pointer pixels are scaled to a 1920-high layout and damped to 0.3: 100 px gives 30 units on
    // a 1920 px screen and 60 on a 960 px one. The max avoids dividing by a zero height.
    const float delta = (currentPosition - prevPosition) * 0.3f * 1920.0f /
                        static_cast<float>(std::max(1, Screen::height()));
    Vec2 head = HeadPosition();
    // Once the head sits at -50 this test fails, so a full pull holds until release and its
    // vibration plays at most once per drag.
    if (head.y <= kHeadTop && head.y > kHeadBottom) {
        const Vec2 lever = handle ? handle->anchoredPosition() : kHandleRest;
        head.y += delta;
        // The factor 0.55 keeps the two parts in step: the head's 210 units give 115.5, close to
        // the handle's own travel of 115.
        PlaceLever(head, {lever.x, lever.y + 0.55f * delta});
        if (head.y > kHeadTop) {
            PlaceLever(kHeadRest, kHandleRest);
        } else if (head.y < kHeadBottom) {
            PlaceLever(kHeadDown, kHandleDown);
            Vibration::Play(HapticFeedback::Medium);
        }
    }
    if (spinnerTimeText) {
        if (HeadPosition().y < kPullLine)
            spinnerTimeText->SetPhrase(isReady ? "Spinner/Good Luck" : "Spinner/Wait");
        else if (isReady)
            spinnerTimeText->SetPhrase("Spinner/Ready");
    }
    prevPosition = currentPosition;
}

void SpinnerHandleScript::EndDrag() {
    // A pull is judged at release, so pushing back above the line before reaching the bottom
    // cancels it.
    if (HeadPosition().y < kPullLine) {
        Invoke([this] { Hide(); }, 0.25f);
    } else if (isReady && spinnerTimeText) {
        spinnerTimeText->SetPhrase("Spinner/Ready");
    }
    PlayOnce(audioSource, spinnerHanldeUpSound);
    isReturn = true;
}

void SpinnerHandleScript::Update() {
    if (!isReturn) return;
    // Capped at 1 so a long frame lands on the rest position instead of passing it.
    const float k = std::min(1.0f, 10.0f * Time::deltaTime());
    const Vec2 head = HeadPosition();
    const Vec2 lever = handle ? handle->anchoredPosition() : kHandleRest;
    PlaceLever(head + (kHeadRest - head) * k, lever + (kHandleRest - lever) * k);
}

void SpinnerHandleScript::Hide() {
    // A pull before the wait is over only shows the character's refusal; the lever and its
    // countdown stay on screen.
    const bool ready = isReady;
    if (spinner) spinner->PullHandle();
    if (!ready) return;
    if (whiteScreen) whiteScreen->SetTrigger("out");
    if (myAnimator) myAnimator->SetTrigger("out");
}

}  // namespace skyrun
