/*
 * Drives the developer start-up panel through its toggles and checks the saved data, the flags and
 * the move to the menu. SetOptions reads the toggles when it is called, so a test sets them first
 * and may call it again on the same panel as a later launch. Its flags are static, and one of them
 * belongs to Initialize, so the fixture clears them on both sides of a test.
 */
#include "game/frontend/KLVInit.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/economy/DataStorage.h"
#include "game/economy/SavedDataFixture.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/frontend/Initialize.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using test::Contents;

class KLVInitTest : public test::AppFixture, public test::SavedDataScope {
protected:
    KLVInitTest() {
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        ResetFlags();
        panel = world().CreateObject("Debug Panel")->AddComponent<KLVInit>();
        panel->godModeToggle = MakeToggle("God Mode");
        panel->unlimitedToggle = MakeToggle("Unlimited");
        panel->freshGameToggle = MakeToggle("Fresh Game");
    }
    ~KLVInitTest() override { ResetFlags(); }

    static void ResetFlags() {
        KLVInit::IS_GOD_MODE = KLVInit::IS_FIRST_SESSION = false;
        Initialize::IS_UNLIMITED = false;
    }
    Toggle* MakeToggle(const char* name) {
        auto* toggle = world().CreateObject(name)->AddComponent<Toggle>();
        // The toggle gets a known off state without calling its listeners, so building the panel
        // triggers nothing.
        toggle->SetIsOnWithoutNotify(false);
        return toggle;
    }

    // The world owns the panel. The pointer must not be used once another scene has been loaded.
    KLVInit* panel = nullptr;
};

// Built once and shared by reference. Unlike the normal start-up's contents, these have no keys
// for the last level, the reward day or the session time.
const Contents& DeveloperContents() {
    static const Contents contents =
        test::StartingContents({"Anten", "Glasses02", "Electricity"}, 1000);
    return contents;
}

TEST_F(KLVInitTest, FirstLaunchWritesTheDeveloperContents) {
    panel->SetOptions();
    EXPECT_EQ(prefs.Values(), DeveloperContents());
    EXPECT_TRUE(KLVInit::IS_FIRST_SESSION);
    EXPECT_FALSE(KLVInit::IS_GOD_MODE);
    EXPECT_FALSE(Initialize::IS_UNLIMITED);
}

TEST_F(KLVInitTest, LaterLaunchKeepsTheData) {
    panel->SetOptions();
    DataStorage::AddCurrencyItem(CurrencyName::KiroCoin, 500);
    panel->SetOptions();
    EXPECT_FALSE(KLVInit::IS_FIRST_SESSION);
    // 1000 granted at first plus 500 earned: a second grant would give 2500, and a wipe would give
    // 1000.
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin), 1500);
}

TEST_F(KLVInitTest, FreshGameToggleDeletesEverythingAndGrantsExactly1000Coins) {
    panel->SetOptions();
    DataStorage::AddCurrencyItem(CurrencyName::KiroCoin, 25000);
    DataStorage::SaveLastLevel(9);
    panel->freshGameToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(KLVInit::IS_FIRST_SESSION);
    // The balance was 26000 before the wipe. The full comparison below also proves that the saved
    // last level is gone.
    EXPECT_EQ(DataStorage::GetCurrencyBalance(CurrencyName::KiroCoin), 1000);
    EXPECT_EQ(prefs.Values(), DeveloperContents());
}

TEST_F(KLVInitTest, TogglesThatAreOnRaiseFlagsAndTogglesThatAreOffLeaveThem) {
    panel->godModeToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(KLVInit::IS_GOD_MODE);
    EXPECT_FALSE(Initialize::IS_UNLIMITED);
    // Here the flags can only be raised, whereas Initialize overwrites them on each launch. God
    // mode therefore stays on until ResetFlags clears it.
    panel->godModeToggle->SetIsOnWithoutNotify(false);
    panel->unlimitedToggle->SetIsOnWithoutNotify(true);
    panel->SetOptions();
    EXPECT_TRUE(KLVInit::IS_GOD_MODE) << "an off toggle does not clear the flag";
    EXPECT_TRUE(Initialize::IS_UNLIMITED);
}

TEST_F(KLVInitTest, StartShowsTheOverlayAndLoadsTheMenuHalfASecondLater) {
    Animator* overlay = test::MakeOverlay(world());
    panel->loadinImage = overlay;
    Frames(1);
    panel->StartGame();
    // No frame has run since StartGame, so the overlay must appear within the call itself.
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(overlay->IsTriggerSet("show"));
    // Half a second is 30 frames: after 28 the menu must be absent, and after 32 it must be
    // loaded.
    Frames(28);
    EXPECT_EQ(world().Find("menu stand-in"), nullptr);
    Frames(4);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

}  // namespace
}  // namespace skyrun
