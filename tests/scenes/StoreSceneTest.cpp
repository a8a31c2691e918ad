/*
 * Opens the store scene and checks its two video offers: when they can be pressed, what a finished
 * or abandoned video pays, which labels change and which events are counted. Tests set the target
 * store, remote values and ad availability, call Open, then start an offer through StoreManager
 * and end the video with FinishVideo. The last test needs no scene and checks only how a balance
 * is written.
 */
#include "game/scenes/StoreScene.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CurrencyBalance.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/StoreProducts.h"
#include "game/rewards/StoreManager.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"
#include "game/widgets/WarningPopup.h"

namespace skyrun {
namespace {

class StoreSceneTest : public test::EconomyFixture {
protected:
    void Open() {
        StoreScene::Register();
        ASSERT_TRUE(world().LoadSceneNow(StoreScene::kName));
        Frames(2);
        store = world().FindObjectOfType<StoreManager>();
        ASSERT_NE(store, nullptr);
    }
    // Gives an empty string when no label shows this currency, so a missing label fails the
    // comparison instead of crashing.
    std::string Label(CurrencyName currency) const {
        for (const Ref<CurrencyBalance>& label : store->currencyBalances)
            if (label->currencyName == currency) return label->balanceText->text();
        return "";
    }
    StoreManager* store = nullptr;
};

TEST_F(StoreSceneTest, WithoutAVideoTheOffersWaitAndPollEveryThreeSeconds) {
    Open();
    EXPECT_FALSE(store->freeCoinButton->interactable());
    EXPECT_FALSE(store->freeEraserButton->interactable());
    EXPECT_EQ(store->coinAdStatus->phraseKey(), "Popup Messages/Ads Messages/Video Not Available");
    // PluginManager is shared by all scenes, so the store must register its own popup there for
    // messages to appear in this scene.
    EXPECT_EQ(PluginManager::warningPopup.Get(), store->warningPopup.Get());
    EXPECT_TRUE(PluginManager::pleaseWaitAnimator);
    ads->available = true;
    // Just over one polling interval of three seconds; the offers notice the new video without
    // being reopened.
    Seconds(3.1f);
    EXPECT_TRUE(store->freeCoinButton->interactable());
    EXPECT_EQ(store->eraserAdStatus->phraseKey(), "Popup Messages/Ads Messages/Video Available");
}

TEST_F(StoreSceneTest, PressingAnOfferWithoutAVideoShowsTheMessageAndPaysNothing) {
    Open();
    // Called past the disabled button, so the method itself has to check for a video.
    store->GetKiroCoinsByVideo();
    auto* popup = dynamic_cast<WarningPopup*>(PluginManager::warningPopup.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->button1Text->text(), "OK");
    EXPECT_FALSE(popup->button2->gameObject().activeSelf());
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 0);
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(StoreSceneTest, FreeErasersVideoChangesOnlyTheEraserLabels) {
    Session().targetAppStore = TargetAppstore::GooglePlay;
    ads->available = true;
    Open();
    Frames(1);
    EXPECT_EQ(store->eraserAdTitle->text(), "Free 40 Erasers");
    EXPECT_EQ(store->coinAdTitle->text(), "Free 1000 Coins");
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 777);  // behind the labels' back
    store->GetErasersByVideo();
    FinishVideo(true);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), 40);
    EXPECT_EQ(Label(CurrencyName::Eraser), "40");
    // The save now holds 777 coins, but the label still says 0: an eraser payout refreshes only
    // the eraser label.
    EXPECT_EQ(Label(CurrencyName::KiroCoin), "0");
    EXPECT_EQ(Count("Watch Video Ad", "Free Erasers Rewarded"), 1);
}

TEST_F(StoreSceneTest, VideoClosedEarlyPaysNothingAndSendsNoReward) {
    ads->available = true;
    Open();
    store->GetKiroCoinsByVideo();
    FinishVideo(false);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 0);
    // The request is counted when the video is asked for, the reward only when it has been watched
    // to the end.
    EXPECT_EQ(Count("Watch Video Ad", "Free Coins Request"), 1);
    EXPECT_EQ(Count("Watch Video Ad", "Free Coins Reward"), 0);
}

TEST_F(StoreSceneTest, RemotePayoutOfZeroApplies) {
    Session().targetAppStore = TargetAppstore::Appstore;
    // A remote zero is a real value here, not a sign that nothing was set; treating it as absent
    // would pay the default coins. The spinner's wait differs: there a zero is refused.
    remote.Set("FreeCoinsByVideo", 0);
    remote.Set("CharacterPrice_Alien", 0);
    ads->available = true;
    Open();
    Frames(1);
    EXPECT_EQ(StoreProducts::ALIEN_PRICE(), 0);
    store->GetKiroCoinsByVideo();
    FinishVideo(true);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 0);
}

// An empty format gives plain digits; N0 puts a comma after every three digits from the right. The
// minus sign is not a digit, so -2000 becomes -2,000, and 999 is too short for a comma.
TEST(CurrencyBalanceFormat, PlainAndGroupedForms) {
    EXPECT_EQ(CurrencyBalance::Format(1234567, ""), "1234567");
    EXPECT_EQ(CurrencyBalance::Format(1234567, "N0"), "1,234,567");
    EXPECT_EQ(CurrencyBalance::Format(-2000, "N0"), "-2,000");
    EXPECT_EQ(CurrencyBalance::Format(999, "N0"), "999");
}

}  // namespace
}  // namespace skyrun
