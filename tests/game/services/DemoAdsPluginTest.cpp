/*
 * Tests the demo ads service, which shows a panel that counts down three seconds in place of a
 * real video. Show hands over a start and a close callback whose calls the fixture records, and
 * running frames then carries the panel to its end, reported as true, unless it is closed early,
 * reported as false. The frame counts assume 60 frames a second, so 180 frames make up the
 * countdown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/services/DemoAdPanel.h"
#include "game/services/DemoAdsPlugin.h"
#include "game/templates/DemoAdPanelTemplate.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class DemoAdsPluginTest : public AppFixture {
protected:
    // Registering again for each test also undoes the empty template that the last test puts in
    // its place.
    DemoAdsPluginTest() { DemoAdPanelTemplate::Register(); }
    void Show() {
        plugin.ShowRewardedAds([this](bool) { ++starts; },
                               [this](bool ok) {
                                   result = ok;
                                   ++closes;
                               });
    }
    DemoAdsPlugin plugin;
    int starts = 0;
    // Empty until the close callback runs, which tells a video still playing from one that was
    // skipped.
    std::optional<bool> result;
    int closes = 0;
};

TEST_F(DemoAdsPluginTest, AVideoIsAlwaysReady) {
    plugin.requestRewardedAd();
    EXPECT_TRUE(plugin.IsRewardedAdAvailable());
}

TEST_F(DemoAdsPluginTest, WatchedToTheEndAfterThreeRealSecondsEvenWithTheGameFrozen) {
    // With scaled time stopped, the countdown can only finish if it runs on unscaled time.
    Time::SetTimeScale(0.0f);
    Show();
    Frames(1);
    EXPECT_EQ(starts, 1) << "the start is reported on the frame loop";
    // This makes 179 frames, one short of three seconds; the two after it make 181, just past the
    // end.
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
    // Longer than the whole countdown, so a closed panel that went on counting would show up as a
    // second report.
    Frames(200);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(closes, 1);
}

TEST_F(DemoAdsPluginTest, ThePanelIsDrawnFromItsTemplateAndCountsEvenWithoutIt) {
    Show();
    Frames(1);
    DemoAdPanel* panel = world().FindObjectOfType<DemoAdPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->countdownText) << "the template wires the countdown";
    EXPECT_NE(panel->gameObject().transform().Find("Close"), nullptr);

    // From here on the panel is built with no countdown text and no Close button.
    Template::Register(DemoAdPanel::kTemplate, [](GameObject&) {});
    panel->Close();
    Frames(1);
    Show();
    Frames(181);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result) << "an undrawn panel still reports the watched video";
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace skyrun::test
