/*
 * Shows the daily reward panel and pays the day's reward once, plain or multiplied after a video.
 * ShowDailyReward fills the panel and sets canCollect_; a press then enters GiveReward(bool),
 * which pays at once or goes through OfferVideo and OnVideoDone. Both ways end in GiveReward(int),
 * which saves the payment, renews the reminder and schedules the close. Days count from 0 in the
 * save and the arrays, and from 1 in the texts.
 */
#include "game/rewards/DailyRewardManager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PhraseText.h"
#include "game/rewards/DailyRewardRules.h"
#include "game/save/DataStorage.h"
#include "game/services/MessagePopup.h"
#include "game/services/PluginManager.h"
#include "game/services/PushNotificationInitializer.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The menu asks this before offering the panel and ShowDailyReward asks it again for the buttons,
// so both follow one rule.
bool DailyRewardManager::IsRewardDue() {
    return DailyRewardRules::IsDue(Saved().GetLastSessionTime(), Session().targetAppStore,
                                   Session().dailyRewardCollected, Saved().GetCurrentRewardDay());
}

CurrencyName DailyRewardManager::GetDayRewardType(int day) const {
    if (day < 0 || day >= kDays) return CurrencyName::KiroCoin;
    // A type other than "Eraser" counts as coins, as does a day outside the table.
    return dayRewardTypes[static_cast<std::size_t>(day)] == "Eraser" ? CurrencyName::Eraser
                                                                     : CurrencyName::KiroCoin;
}

int DailyRewardManager::GetDayRewardAmount(int day) const {
    if (day < 0 || day >= kDays) return 0;
    return dayRewardValues[static_cast<std::size_t>(day)];
}

std::string DailyRewardManager::AmountText(int day) const {
    const char* key = GetDayRewardType(day) == CurrencyName::Eraser ? "Spinner/Rewards/N Erasers"
                                                                    : "Spinner/Rewards/N Coins";
    return PhraseText::Replaced(key, GetDayRewardAmount(day));
}

void DailyRewardManager::ShowDailyReward(bool automatic) {
    // Shown again before a payment's close came due: it stays open.
    CancelInvoke();
    const int storedDay = Saved().GetCurrentRewardDay();
    currentRewardDay = DailyRewardRules::WrappedDay(storedDay);
    // GiveReward(bool) reads the day from the save again, so the wrapped day has to be stored and
    // not just shown.
    if (currentRewardDay != storedDay) Saved().SaveCurrentRewardDay(currentRewardDay);
    const bool coins = GetDayRewardType(currentRewardDay) == CurrencyName::KiroCoin;
    SetText(currentRewardText, AmountText(currentRewardDay));
    if (rewardImage) rewardImage->SetSprite(coins ? coinSprite : eraserSprite);
    SetText(currentDayText,
            PhraseText::Replaced("Main Menu/Daily Reward/Day N", currentRewardDay + 1));
    SetText(multiplyButtonText,
            PhraseText::Replaced("Main Menu/Daily Reward/Collect NX", videoMultiplier));
    // When the panel opens by itself the path stays still here; ShowPath plays it after the
    // payment.
    if (!automatic) {
        if (pathAnimator) pathAnimator->SetTrigger("ShowPath");
        for (int d = 0; d < kDays; ++d) {
            Animator* marker = transforms[static_cast<std::size_t>(d)].Get();
            if (!marker) continue;
            if (DailyRewardRules::IsMarkedCollected(d, currentRewardDay))
                marker->SetTrigger("collected");
            else if (marker->IsName("Day 1 Reward"))
                marker->SetTrigger("default");
        }
    }
    for (int d = 0; d < kDays; ++d)
        SetText(rewardValueTexts[static_cast<std::size_t>(d)], AmountText(d));
    SetCollectable(IsRewardDue());
}

// The flag that guards payment changes together with what the player sees: either the buttons or
// the note.
void DailyRewardManager::SetCollectable(bool collectable) {
    canCollect_ = collectable;
    if (collectButtons) collectButtons->SetActive(collectable);
    if (comeBackNote) comeBackNote->SetActive(!collectable);
}

void DailyRewardManager::GiveReward(bool multipliedReward) {
    // A press while a payment or its video is under way, or after today's payment, pays nothing.
    if (!DailyRewardRules::AcceptsCollect(canCollect_, videoUnderWay_)) return;
    currentRewardDay = Saved().GetCurrentRewardDay();
    if (multipliedReward)
        OfferVideo();
    else
        GiveReward(1);
}

void DailyRewardManager::OfferVideo() {
    MessagePopup* popup = warningPopup.Get();
    // The menu's hook puts the popup on its panel stack without activating it, and the menu's
    // Update drops inactive entries, so it is activated here.
    if (popup) popup->gameObject().SetActive(true);
    if (showWarningPanel) showWarningPanel();
    ILocalization& phrases = Platform::Localization();
    // With no ad the callback is empty and canCollect_ is untouched, so the plain reward can still
    // be collected.
    if (!PluginManager::adsPlugin().IsRewardedAdAvailable()) {
        if (popup)
            popup->Init(phrases.Translate("Popup Messages/Ads Messages/Video Ads"),
                        phrases.Translate("Popup Messages/Ads Messages/No ads available"),
                        phrases.Translate("General/OK"), "", {});
        return;
    }
    if (!popup) return;
    Ref<DailyRewardManager> self = this;
    popup->Init(PhraseText::Replaced("Main Menu/Daily Reward/NX Daily Reward", videoMultiplier),
                PhraseText::Replaced("Main Menu/Daily Reward/NX Popup message", videoMultiplier),
                phrases.Translate("General/Yes"), phrases.Translate("General/No"), [self] {
                    // Tested when Yes is pressed, not when the popup is filled: by then the panel
                    // may be gone, a video running or the reward paid.
                    if (!self || self->videoUnderWay_ || !self->canCollect_) return;
                    // Set before the ad is requested, because OnVideoDone clears it; set
                    // afterwards, it could stay on if the result came back at once.
                    self->videoUnderWay_ = true;
                    Platform::Analytics().LogEvent("Watch Video Ad",
                                                   {{"Daily Reward Request", "Daily Reward"}});
                    PluginManager::adsPlugin().ShowRewardedAds([](bool) {},
                                                               [self](bool success) {
                                                                   if (self)
                                                                       self->OnVideoDone(success);
                                                               });
                });
}

void DailyRewardManager::OnVideoDone(bool success) {
    // Cleared on success and failure alike, so a failed video leaves both ways of collecting open.
    videoUnderWay_ = false;
    if (success) {
        if (hideWarningPanel) hideWarningPanel();
        Platform::Analytics().LogEvent("Watch Video Ad",
                                       {{"Daily Reward Rewarded", "Daily Reward"}});
        GiveReward(videoMultiplier);
        return;
    }
    ILocalization& phrases = Platform::Localization();
    if (MessagePopup* popup = warningPopup.Get())
        popup->Init(phrases.Translate("Popup Messages/Ads Messages/Video Ads"),
                    phrases.Translate("Popup Messages/Ads Messages/Ad present failed"),
                    phrases.Translate("General/OK"), "", {});
}

// An int argument selects this overload; a bool would go to the press handler instead.
void DailyRewardManager::GiveReward(int rewardMultiplier) {
    if (!canCollect_) return;
    // Closed before anything is paid, so a second call stops at the test above.
    SetCollectable(false);
    const int d = currentRewardDay;
    {
        // The reward, the next day and the collection time are written as one group, which ends
        // with this block; a reward saved without its time could be offered again.
        PreferenceTransaction tx = Saved().WritesTogether();
        // An amount of 50 with a multiplier of 3 adds 150. A day outside the table adds nothing,
        // yet the day and time still move on.
        if (d >= 0 && d < kDays)
            Saved().AddCurrencyItem(GetDayRewardType(d), rewardMultiplier * GetDayRewardAmount(d));
        // After the last day this stores kDays, one past the arrays; ShowDailyReward wraps the
        // stored day before using it.
        Saved().SaveCurrentRewardDay(d + 1);
        Saved().SaveLastSessionTime(TimeStamp::Now());
    }
    const AudioClipPtr& sound =
        GetDayRewardType(d) == CurrencyName::Eraser ? eraserSound : coinSound;
    if (audioSource && sound) audioSource->PlayOneShot(sound);
    // The old reminder is cancelled first, since cancelling by type after the new one is made
    // could remove that too.
    PushNotificationInitializer::CancelNotificationsOfType(
        PushNotificationInitializer::NOTIFICATION_TYPE_DAILY_REWARD);
    PushNotificationInitializer::GenerateDailyRewardNotification();
    // IsRewardDue reads this flag, so later checks in the same session know of the payment.
    Session().dailyRewardCollected = true;
    Log::Info("Daily reward day " + std::to_string(d + 1) + " collected");
    ShowPath(d);
    if (closePanel)
        Invoke(
            [self = Ref<DailyRewardManager>(this)] {
                // The hook is tested again because it or the panel may be gone when the delay
                // ends.
                if (self && self->closePanel) self->closePanel();
            },
            kCloseAfterPayment);
}

void DailyRewardManager::ShowPath(int collectedUpTo) {
    if (pathAnimator) pathAnimator->SetTrigger("ShowPath");
    // The day just paid is included: collectedUpTo 2 marks days 0, 1 and 2. The kDays bound keeps
    // the index inside the array.
    for (int d = 0; d <= collectedUpTo && d < kDays; ++d)
        if (Animator* marker = transforms[static_cast<std::size_t>(d)].Get())
            marker->SetTrigger("collected");
}

}  // namespace skyrun
