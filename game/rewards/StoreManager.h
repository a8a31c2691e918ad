#pragma once
// The character screen's free-video offers (coins and erasers), kept in step with video
// availability by a poll, the message shown when no video is there, the eraser sounds and
// the refresh of every balance label of one currency.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/CurrencyName.h"

namespace skyrun {

class Animator;
class AudioSource;
class Button;
class CurrencyBalance;
class MessagePopup;
class Text;

class StoreManager : public Component {
public:
    static constexpr float kPollSeconds = 3.0f;
    using Action = std::function<void()>;

    std::vector<Ref<CurrencyBalance>> currencyBalances;
    Ref<Button> freeCoinButton;
    Ref<Text> coinAdTitle;
    Ref<Text> coinAdStatus;
    Ref<Button> freeEraserButton;
    Ref<Text> eraserAdTitle;
    Ref<Text> eraserAdStatus;
    Ref<AudioSource> myAudioSource;
    AudioClipPtr eraserSpawnSound;
    AudioClipPtr eraserScratchSound;
    AudioClipPtr coinSound;  // a free-coins video paid out
    Ref<Animator> pleaseWaitAnimator;
    Ref<MessagePopup> warningPopup;
    // The screen's panel stack: shows the popup over the rest, and closes it.
    Action showWarningPopup;
    Action hideWarningPanel;

    void Start() override;

    void RefreshVideoOffers();
    void RefreshAdAvailability();
    void UpdateCurrencyBalances(CurrencyName currencyName);
    void GetKiroCoinsByVideo();
    void GetErasersByVideo();
    void VideoNotAvailable();
    void PlayEraserSpawnSound();
    void PlayEraserScratchSound();

private:
    struct Offer {
        CurrencyName currency;
        const char* requestKey;
        const char* requestValue;
        const char* rewardKey;
    };
    void WatchForReward(const Offer& offer);
    void OnVideoDone(const Offer& offer, bool result);
    void ShowAvailability(bool available);
    Routine AvailabilityPoll(float delay);
    Routine RefreshOfferTitles();
};

}  // namespace skyrun
