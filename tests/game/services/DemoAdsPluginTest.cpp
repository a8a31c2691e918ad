#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/World.h"
#include "game/services/DemoAdPanel.h"
#include "game/services/DemoAdsPlugin.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class DemoAdsPluginTest : public AppFixture {
protected:
    void Show() {
        plugin.ShowRewardedAds([this](bool) { ++starts; },
                               [this](bool ok) {
                                   result = ok;
                                   ++closes;
                               });
    }
    DemoAdsPlugin plugin;
    int starts = 0;
    std::optional<bool> result;
    int closes = 0;
};

TEST_F(DemoAdsPluginTest, AVideoIsAlwaysReady) {
    plugin.requestRewardedAd();
    EXPECT_TRUE(plugin.IsRewardedAdAvailable());
}

TEST_F(DemoAdsPluginTest, WatchedToTheEndAfterThreeRealSecondsEvenWithTheGameFrozen) {
    Time::SetTimeScale(0.0f);
    Show();
    Frames(1);
    EXPECT_EQ(starts, 1) << "the start is reported on the frame loop";
    Frames(178);
    EXPECT_FALSE(result.has_value());
    Frames(2);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(world().FindObjectOfType<DemoAdPanel>(), nullptr) << "the panel is gone";
    Time::SetTimeScale(1.0f);
}

TEST_F(DemoAdsPluginTest, ClosedEarlyReportsSkippedOnce) {
    Show();
    Frames(60);
    DemoAdPanel* panel = world().FindObjectOfType<DemoAdPanel>();
    ASSERT_NE(panel, nullptr);
    panel->Close();
    panel->Close();
    Frames(200);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace skyrun::test
