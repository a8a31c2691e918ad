#pragma once
// The main menu's daily reward panel: a seven-day path of coin and eraser amounts; today's
// amount is collected plain or multiplied by a rewarded video, and each collection moves the
// cycle on by one day whatever the gap. The panel offers no collect button when nothing is due,
// so one date never pays twice, and closes by itself soon after paying.
#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/common/CurrencyName.h"
#include "game/rewards/DailyRewardRules.h"

namespace skyrun {

class Animator;
class AudioSource;
class GameObject;
class Image;
class MessagePopup;
class Text;

class DailyRewardManager : public Component {
public:
    static constexpr int kDays = DailyRewardRules::kDays;
    // Time to see the day checked off before the panel closes.
    static constexpr float kCloseAfterPayment = 1.2f;
    using Action = std::function<void()>;

    std::array<Ref<Animator>, kDays> transforms;  // day markers: "collected", "default"
    std::array<Ref<Text>, kDays> rewardValueTexts;
    int currentRewardDay = 0;
    int videoMultiplier = 2;
    Ref<Text> currentDayText;
    Ref<Text> currentRewardText;
    Ref<Image> rewardImage;
    std::string eraserSprite = "ui/eraser";
    std::string coinSprite = "ui/coin";
    Ref<Text> multiplyButtonText;
    Ref<Animator> pathAnimator;  // trigger "ShowPath"
    Ref<MessagePopup> warningPopup;
    // The two collect buttons, shown only while today's reward is due and unpaid.
    Ref<GameObject> collectButtons;
    // Shown instead of the collect buttons while nothing is due.
    Ref<GameObject> comeBackNote;
    // Played when a day is paid: coins jingle, erasers drop.
    Ref<AudioSource> audioSource;
    AudioClipPtr coinSound;
    AudioClipPtr eraserSound;
    // The menu's panel stack: shows the popup over the others, and takes the top one off.
    Action showWarningPanel;
    Action hideWarningPanel;
    // Closes the panel once today's reward is paid.
    Action closePanel;

    std::array<int, kDays> dayRewardValues{600, 200, 2000, 500, 9000, 1000, 25000};
    std::array<std::string, kDays> dayRewardTypes{"Coin", "Eraser", "Coin", "Eraser",
                                                  "Coin", "Eraser", "Coin"};

    // Fills the panel; `automatic` when the menu offers it by itself (then the path does not
    // replay). The collect buttons show only while the reward is due.
    void ShowDailyReward(bool automatic);
    // The two collect buttons: plain, or multiplied by a video.
    void GiveReward(bool multipliedReward);
    CurrencyName GetDayRewardType(int day) const;
    int GetDayRewardAmount(int day) const;
    // True when today's reward may be collected: on a later date than the last collection,
    // or on the stores that offer it in the first session until it is collected.
    static bool IsRewardDue();
    bool canCollect() const { return canCollect_; }

private:
    void GiveReward(int rewardMultiplier);
    void OfferVideo();
    void OnVideoDone(bool success);
    std::string AmountText(int day) const;
    void ShowPath(int collectedUpTo);
    void SetCollectable(bool collectable);

    bool canCollect_ = false;
    bool videoUnderWay_ = false;
};

}  // namespace skyrun
