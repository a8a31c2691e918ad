/*
 * Checks the developer start-up panel: the saved data it writes, the session flags it raises and
 * the delay before it loads the menu. The fixture builds the panel with its three toggles off; a
 * test then calls SetOptions() once per pretended launch and compares prefs or Session() with what
 * that launch must leave. Session() outlives the fixture, so its flags are cleared both before and
 * after a test.
 */
#include "game/devtools/DeveloperStart.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/economy/SavedDataFixture.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using test::Contents;

class DeveloperStartTest : public test::AppFixture, public test::SavedDataScope {
protected:
    DeveloperStartTest() {
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        ResetFlags();
        panel = world().CreateObject("Debug Panel")->AddComponent<DeveloperStart>();
        panel->godModeToggle = MakeToggle("God Mode");
        panel->unlimitedToggle = MakeToggle("Unlimited");
        panel->freshGameToggle = MakeToggle("Fresh Game");
    }
    ~DeveloperStartTest() override { ResetFlags(); }

    static void ResetFlags() {
        Session().godMode = Session().developerFirstSession = false;
        Session().unlimitedCurrency = false;
    }
    Toggle* MakeToggle(const char* name) {
        auto* toggle = world().CreateObject(name)->AddComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(false);
        return toggle;
    }

    DeveloperStart* panel = nullptr;
};

// The common starting items plus three for Robot, two keys per item: 5 + (14 + 3) * 2 = 39
// entries, built on first use and then shared.
const Contents& DeveloperContents() {
    static const Contents contents =
        test::StartingContents({"Anten", "Glasses02", "Electricity"}, 1000);
    return contents;
}

TEST_F(DeveloperStartTest, FirstLaunchWritesTheDeveloperContents) {
    panel->SetOptions();
    EXPECT_EQ(prefs.Values(), DeveloperContents());
    EXPECT_TRUE(Session().developerFirstSession);
    EXPECT_FALSE(Session().godMode);
    EXPECT_FALSE(Session().unlimitedCurrency);
}

TEST_F(DeveloperStartTest, LaterLaunchKeepsTheData) {
    panel->SetOptions();
    // The grant of 1000 plus these 500 makes 1500; a second launch that wrote the contents again
    // would bring the balance back to 1000.
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 500);
    panel->SetOptions();
    EXPECT_FALSE(Session().developerFirstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 1500);
}

TEST_F(DeveloperStartTest, FreshGameToggleDeletesEverythingAndGrantsExactly1000Coins) {
    panel->SetOptions();
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 25000);
    // DeveloperContents() has no entry for a last level, so a wipe that left this one behind would
    // fail the whole-map comparison at the end.
    Saved().SaveLastLevel(9);
    panel->freshGameToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(Session().developerFirstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 1000);
    EXPECT_EQ(prefs.Values(), DeveloperContents());
}

TEST_F(DeveloperStartTest, TogglesThatAreOnRaiseFlagsAndTogglesThatAreOffLeaveThem) {
    panel->godModeToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(Session().godMode);
    EXPECT_FALSE(Session().unlimitedCurrency);
    panel->godModeToggle->SetIsOnWithoutNotify(false);
    panel->unlimitedToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(Session().godMode) << "an off toggle does not clear the flag";
    EXPECT_TRUE(Session().unlimitedCurrency);
}

TEST_F(DeveloperStartTest, StartShowsTheOverlayAndLoadsTheMenuHalfASecondLater) {
    Animator* overlay = test::MakeOverlay(world());
    panel->loadingImage = overlay;
    Frames(1);
    panel->StartGame();
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(overlay->IsTriggerSet("show"));
    // At 60 frames a second the half second is 30 frames: after 28 the menu must still be missing,
    // after 32 it must be loaded.
    Frames(28);
    EXPECT_EQ(world().Find("menu stand-in"), nullptr);
    Frames(4);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

}  // namespace
}  // namespace skyrun
