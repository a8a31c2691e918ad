/*
 * Offers coins and erasers for watching a video and keeps the two buttons in step with whether a
 * video can be played. A request goes through WatchForReward, which checks availability again,
 * shows the video and hands the result to OnVideoDone; that pays through Saved(), refreshes the
 * labels of the currency and starts the availability check anew. The poll is a chain of short
 * routines that ends once a video is there.
 */
#include "game/rewards/StoreManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/PhraseText.h"
#include "game/economy/CurrencyBalance.h"
#include "game/economy/StoreProducts.h"
#include "game/save/DataStorage.h"
#include "game/services/MessagePopup.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {

// The source and the clip are both optional; if either is missing, no sound plays.
void PlayClip(const Ref<AudioSource>& source, const AudioClipPtr& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

void StoreManager::Start() {
    RefreshAdAvailability();
    PluginManager::pleaseWaitAnimator = pleaseWaitAnimator;
    PluginManager::warningPopup = warningPopup;
}

void StoreManager::RefreshVideoOffers() {
    StartRoutine(RefreshOfferTitles());
}

Routine StoreManager::RefreshOfferTitles() {
    co_await EndOfFrame{};
    // The product data is set for the target app store first, because the amounts in both titles
    // are read right after it.
    StoreProducts::SetProductsInfo(Session().targetAppStore);
    if (coinAdTitle)
        coinAdTitle->SetText(PhraseText::Replaced("Item Selection/Coin Packs/Free N Coins",
                                                  StoreProducts::FREE_COIN_PACK_AMOUNT()));
    if (eraserAdTitle)
        eraserAdTitle->SetText(PhraseText::Replaced("Item Selection/Eraser Packs/Free N Erasers",
                                                    StoreProducts::FREE_ERASER_PACK_AMOUNT()));
}

void StoreManager::RefreshAdAvailability() {
    IAdsPlugin& ads = PluginManager::adsPlugin();
    if (!ads.IsRewardedAdAvailable()) ads.requestRewardedAd();
    StartRoutine(AvailabilityPoll(0.0f));
}

void StoreManager::ShowAvailability(bool available) {
    if (freeCoinButton) freeCoinButton->SetInteractable(available);
    if (freeEraserButton) freeEraserButton->SetInteractable(available);
    const char* key = available ? "Popup Messages/Ads Messages/Video Available"
                                : "Popup Messages/Ads Messages/Video Not Available";
    if (coinAdStatus) coinAdStatus->SetPhrase(key);
    if (eraserAdStatus) eraserAdStatus->SetPhrase(key);
}

// Each link shows the state, waits, and checks again. With no video at the start, the first link
// waits 0 seconds and starts a second, which waits 3 and starts a third, until a check succeeds.
// After that nothing polls until RefreshAdAvailability is called again.
Routine StoreManager::AvailabilityPoll(float delay) {
    ShowAvailability(PluginManager::adsPlugin().IsRewardedAdAvailable());
    co_await Seconds{delay};
    if (PluginManager::adsPlugin().IsRewardedAdAvailable()) {
        ShowAvailability(true);
        co_return;
    }
    StartRoutine(AvailabilityPoll(kPollSeconds));
}

void StoreManager::UpdateCurrencyBalances(CurrencyName currencyName) {
    for (const Ref<CurrencyBalance>& label : currencyBalances)
        if (label && label->currencyName == currencyName) label->UpdateBalance();
}

void StoreManager::GetKiroCoinsByVideo() {
    WatchForReward({CurrencyName::KiroCoin, "Free Coins Request", "Coins", "Free Coins Reward"});
}

void StoreManager::GetErasersByVideo() {
    WatchForReward(
        {CurrencyName::Eraser, "Free Erasers Request", "Erasers", "Free Erasers Rewarded"});
}

void StoreManager::WatchForReward(const Offer& offer) {
    IAdsPlugin& ads = PluginManager::adsPlugin();
    // The buttons can lag behind the real state by a poll interval, so availability is checked
    // again at the press.
    if (!ads.IsRewardedAdAvailable()) {
        VideoNotAvailable();
        return;
    }
    Platform::Analytics().LogEvent("Watch Video Ad", {{offer.requestKey, offer.requestValue}});
    // The callbacks may run after this call has returned, so they capture a Ref to test and a copy
    // of the offer, whose original is a temporary of the caller. The copied text pointers stay
    // valid because they point to string literals.
    Ref<StoreManager> self = this;
    ads.ShowRewardedAds(
        [self](bool) {
            if (self && self->hideWarningPanel) self->hideWarningPanel();
        },
        [self, offer](bool result) {
            if (self) self->OnVideoDone(offer, result);
        });
}

void StoreManager::OnVideoDone(const Offer& offer, bool result) {
    if (result) {
        // The amount in force when the video ends is the one paid.
        const int amount = offer.currency == CurrencyName::KiroCoin
                               ? StoreProducts::FREE_COIN_PACK_AMOUNT()
                               : StoreProducts::FREE_ERASER_PACK_AMOUNT();
        Saved().AddCurrencyItem(offer.currency, amount);
        UpdateCurrencyBalances(offer.currency);
        PlayClip(myAudioSource,
                 offer.currency == CurrencyName::KiroCoin ? coinSound : eraserSpawnSound);
        Platform::Analytics().LogEvent("Watch Video Ad", {{offer.rewardKey, offer.requestValue}});
    }
    // Runs for a failed video too, so the next one is requested if needed and the buttons show the
    // new state.
    RefreshAdAvailability();
}

void StoreManager::VideoNotAvailable() {
    // The screen may leave this callback unset, and calling an empty std::function throws.
    if (showWarningPopup) showWarningPopup();
    MessagePopup* popup = warningPopup.Get();
    if (!popup) return;
    popup->gameObject().SetActive(true);
    ILocalization& phrases = Platform::Localization();
    popup->Init(phrases.Translate("Popup Messages/Ads Messages/Video Ads"),
                phrases.Translate("Popup Messages/Ads Messages/No ads available"),
                phrases.Translate("General/OK"), "", {});
}

void StoreManager::PlayEraserSpawnSound() {
    PlayClip(myAudioSource, eraserSpawnSound);
}

void StoreManager::PlayEraserScratchSound() {
    PlayClip(myAudioSource, eraserScratchSound);
}

}  // namespace skyrun
