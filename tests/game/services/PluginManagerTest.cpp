#include "game/services/PluginManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/AppstoreRatingPlugin.h"
#include "game/services/CafeBazaarRatingPlugin.h"
#include "game/services/CharkhooneRatingPlugin.h"
#include "game/services/EmptyAdsPlugin.h"
#include "game/services/EmptyRatingPlugin.h"
#include "game/services/GooglePlayRatingPlugin.h"
#include "game/services/EmptySocialPlugin.h"
#include "game/session/GameSession.h"

namespace skyrun {
namespace {

class PluginManagerTest : public ::testing::Test {
protected:
    PluginManagerTest() { PluginManager::Reset(); }
    ~PluginManagerTest() override { PluginManager::Reset(); }
};

template <typename T>
bool Is(IStoreRating& rating) {
    // Casting the pointer gives null on a mismatch, where casting the reference would throw.
    return dynamic_cast<T*>(&rating) != nullptr;
}

// An ads service that is always ready, to tell an installed service from the empty one.
class ReadyAds final : public IAdsPlugin {
public:
    void ShowBanner() override {}
    // Answers true on the second callback before returning and leaves the first one unused.
    void ShowRewardedAds(BoolAction, BoolAction callback) override { callback(true); }
    void ShowTestingSuite() override {}
    bool IsRewardedAdAvailable() override { return true; }
    void requestRewardedAd() override {}
};

TEST_F(PluginManagerTest, EveryStoreGetsTheEmptyAdsAndSocialServices) {
    for (int store = 0; store < kTargetAppstoreCount; ++store) {
        PluginManager::Reset();
        // A service set directly does not last: the construction below must replace it with the
        // empty one. A factory, tested further down, does last.
        PluginManager::SetAdsPlugin(std::make_unique<ReadyAds>());
        // Capturing has to begin before the registry is constructed, since the lines checked below
        // are written during construction.
        LogCapture log;
        PluginManager registry(static_cast<TargetAppstore>(store));
        EXPECT_EQ(static_cast<int>(Session().targetAppStore), store);
        EXPECT_NE(dynamic_cast<EmptyAdsPlugin*>(&PluginManager::adsPlugin()), nullptr) << store;
        EXPECT_NE(dynamic_cast<EmptySocialPlugin*>(&PluginManager::socialPlugin()), nullptr);
        EXPECT_TRUE(PluginManager::HasStoreRatingPlugin()) << "no rate request finds it empty";
        EXPECT_FALSE(PluginManager::HasPushNotificationPlugin());
        EXPECT_TRUE(log.Contains("plugin manager started."));
        EXPECT_TRUE(log.Contains("Empty Ads plugin created"));
        // The line is expected for the stores numbered 0 and 1 and must be absent for the rest.
        EXPECT_EQ(log.Contains("All plugins are ready..."), store < 2) << store;
    }
}

TEST_F(PluginManagerTest, StorePricesAreSetUpAfterTheStoreIsRecordedAndBeforeTheLog) {
    LogCapture log;
    // Both start values differ from the expected ones, so the test fails if the setup function is
    // never called.
    TargetAppstore seen = TargetAppstore::Appstore;
    std::size_t linesBefore = 99;
    PluginManager registry(TargetAppstore::Morvex, [&] {
        seen = Session().targetAppStore;
        linesBefore = log.Lines().size();
    });
    EXPECT_EQ(seen, TargetAppstore::Morvex);
    // No line had been captured when the setup ran, which places it ahead of the start-up message.
    EXPECT_EQ(linesBefore, 0u);
}

TEST_F(PluginManagerTest, AnAdsFactoryOutlivesEveryConstructionUntilReset) {
    // The factory is kept and asked for a new service at each construction. Two rounds show that
    // the first does not use it up, and after Reset the same store gets the empty service again.
    PluginManager::UseAdsFactory([] { return std::make_unique<ReadyAds>(); });
    for (int round = 0; round < 2; ++round) {
        PluginManager registry(TargetAppstore::GooglePlay);
        EXPECT_NE(dynamic_cast<ReadyAds*>(&PluginManager::adsPlugin()), nullptr) << round;
    }
    PluginManager::Reset();
    PluginManager registry(TargetAppstore::GooglePlay);
    EXPECT_NE(dynamic_cast<EmptyAdsPlugin*>(&PluginManager::adsPlugin()), nullptr);
}

TEST_F(PluginManagerTest, EachStoreGetsItsOwnRatingService) {
    struct Case {
        TargetAppstore store;
        // A plain function pointer is enough because the lambdas capture nothing; each row brings
        // the type test for its own store.
        bool (*isExpected)(IStoreRating&);
    } cases[] = {
        {TargetAppstore::Appstore, [](IStoreRating& r) { return Is<AppstoreRatingPlugin>(r); }},
        {TargetAppstore::GooglePlay, [](IStoreRating& r) { return Is<GooglePlayRatingPlugin>(r); }},
        {TargetAppstore::CafeBazaar, [](IStoreRating& r) { return Is<CafeBazaarRatingPlugin>(r); }},
        {TargetAppstore::Charkhoone, [](IStoreRating& r) { return Is<CharkhooneRatingPlugin>(r); }},
        {TargetAppstore::Amazon, [](IStoreRating& r) { return Is<EmptyRatingPlugin>(r); }},
        {TargetAppstore::Tarvino_iOS, [](IStoreRating& r) { return Is<EmptyRatingPlugin>(r); }},
        {TargetAppstore::Tarvino_Android, [](IStoreRating& r) { return Is<EmptyRatingPlugin>(r); }},
        {TargetAppstore::Morvex, [](IStoreRating& r) { return Is<EmptyRatingPlugin>(r); }},
    };
    for (const Case& c : cases) {
        // There is no Reset between stores, so each construction must also replace the rating
        // service that the one before it chose.
        PluginManager registry(c.store);
        EXPECT_TRUE(c.isExpected(PluginManager::storeRatingPlugin())) << static_cast<int>(c.store);
    }
}

// No registry is constructed here and the fixture has just reset the slots, yet the accessors must
// still return services that can be called.
TEST_F(PluginManagerTest, SlotsNeverFilledAnswerWithTheEmptyServices) {
    LogCapture log;
    EXPECT_FALSE(PluginManager::adsPlugin().IsRewardedAdAvailable());
    PluginManager::socialPlugin().SumbitScoreToLeaderboard(10);
    PluginManager::storeRatingPlugin().RequestStoreReview();
    PluginManager::pushNotificationPlugin().CancelNotifications();
    EXPECT_TRUE(log.Contains("This store doesn't support in app rating..."));
    // The empty answer is not stored: after adsPlugin() has been used, the slot still counts as
    // unfilled.
    EXPECT_FALSE(PluginManager::HasAdsPlugin());
}

TEST(EmptyAdsPluginTest, NeverHasAVideoAndNeverCallsBack) {
    // Must come before the plugin, whose constructor already writes the first expected line.
    LogCapture log;
    EmptyAdsPlugin ads;
    EXPECT_EQ(ads.rewardedZoneID, "");
    for (int i = 0; i < 5; ++i) ads.requestRewardedAd();
    EXPECT_FALSE(ads.IsRewardedAdAvailable());
    int calls = 0;
    // Neither the two-callback form nor the one-callback form may answer, not even with false, so
    // a caller cannot count on hearing back.
    ads.ShowRewardedAds([&](bool) { ++calls; }, [&](bool) { ++calls; });
    ads.ShowRewardedAds([&](bool) { ++calls; });
    ads.ShowBanner();
    ads.ShowTestingSuite();
    EXPECT_EQ(calls, 0);
    // The log is compared whole and in order, so a missing, extra or moved line fails. The five
    // equal request lines answer the five requests in the loop.
    const std::vector<std::string> expected{"Empty Ads plugin created",
                                            "Empty Ads plugin rewarded request",
                                            "Empty Ads plugin rewarded request",
                                            "Empty Ads plugin rewarded request",
                                            "Empty Ads plugin rewarded request",
                                            "Empty Ads plugin rewarded request",
                                            "Empty Ads plugin Does Not support Rewarded Ads.",
                                            "Empty Ads plugin show rewarded ad",
                                            "Empty Ads plugin Does Not support banner ads.",
                                            "Empty SDK doesn't have testing suite."};
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, expected);
}

TEST(EmptySocialPluginTest, SignInNeverCallsBack) {
    EmptySocialPlugin social;
    bool called = false;
    // Not even a failed sign-in is reported, so code that waits for this answer would wait for
    // ever. The two calls after it just have to be harmless and must not trigger the callback
    // late.
    social.SignIn([&](bool) { called = true; });
    social.Initialize(true);
    social.UnlockBeCool();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace skyrun
