/*
 * Runs the splash scene from its first frame to the main menu in three ways: the plain start, the
 * developer panel and the notice of a newer version. The tests count frames at 60 a second to pin
 * down when the cover appears and when the menu loads, and they press controls by touch at fixed
 * screen positions. Session flags are shared by the whole process, so the fixture clears them
 * before and after a test.
 */
#include "game/scenes/StartupScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/app/StillPictureRate.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/fakes/RecordingUrlOpener.h"
#include "engine/ui/Toggle.h"
#include "game/common/StorePages.h"
#include "game/economy/StoreProducts.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/startup/Initialize.h"
#include "game/startup/UpdateManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class StartupSceneTest : public test::AppFixture, public test::SavedDataScope {
protected:
    StartupSceneTest() {
        // Taps below are placed for this screen size, which other tests may have changed.
        Screen::SetSize(1280, 720);
        Time::SetTimeScale(1.0f);
        // An empty scene under the menu's name, so the load at the end of the splash succeeds
        // without building the real menu.
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        ResetFlags();
    }
    // Without this a flag such as godMode, set through the developer panel, would still be on in
    // whichever test runs next.
    ~StartupSceneTest() override { ResetFlags(); }
    static void ResetFlags() {
        Session().firstSession = Session().unlimitedCurrency = Session().developerBuild = false;
        Session().godMode = Session().developerFirstSession = false;
    }
    void Start(const StartupSettings& settings) {
        StartupScene::Register(settings);
        world().LoadSceneNow(StartupScene::kName);
    }
    // Press and release fall in separate frames, so the UI sees both states of the touch.
    void Tap(Vec2 at) {
        input.TouchDown(0, at);
        Frames(1);
        input.TouchUp(0, at);
        Frames(1);
    }
};

TEST_F(StartupSceneTest, SplashCoversTheScreenAtOneSecondAndLoadsTheMenuAt2Point1) {
    Start({.targetAppStore = TargetAppstore::Morvex});
    Frames(1);
    EXPECT_TRUE(Session().firstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 5000);
    EXPECT_EQ(Session().targetAppStore, TargetAppstore::Morvex);
    EXPECT_EQ(StoreProducts::GetCharacterPrice(CharacterNames::Alien), 5000);
    Animator* overlay = world().Find("Initialize")->GetComponent<Initialize>()->loadingImage.Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(Time::targetFrameRate(), StillPictureRate::kStillRate) << "the still splash";
    Frames(62);  // about 1.05 s
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(overlay->IsName("Cover"));
    Frames(61);  // about 2.07 s
    EXPECT_EQ(Time::targetFrameRate(), 60) << "the cover moves at the full rate";
    EXPECT_EQ(world().activeSceneName(), StartupScene::kName);
    // Now 128 frames in all, about 2.13 s, just past the 2.1 s at which the menu loads.
    Frames(4);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

TEST_F(StartupSceneTest, DeveloperPanelStartsWithTheTogglesThatWereSwitchedOn) {
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 9999);
    prefs.SetInt("is_first_session", 1);
    Start({.targetAppStore = TargetAppstore::Morvex, .developer = true});
    Frames(1);
    // Unlike the plain splash, the panel runs at the full rate from the start.
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(StoreProducts::GetFollowerPrice(FollowerNames::Dumb), 22000);
    // Three seconds, well past the 2.1 s after which the plain start would have left.
    Frames(180);
    EXPECT_EQ(world().activeSceneName(), StartupScene::kName) << "the panel waits for Start";

    // Reference layout 1920x1080 on the 1280x720 test screen, origin bottom left.
    Tap({640 - 380 * 2 / 3.0f, 360 - 120 * 2 / 3.0f});  // "Fresh game"
    // Reference offsets shrink by 1280/1920 = 2/3, so this tap lands at about x 387, y 480.
    Tap({640 - 380 * 2 / 3.0f, 360 + 180 * 2 / 3.0f});  // "God mode"
    Tap({640, 360 - 330 * 2 / 3.0f});                   // "Start"
    EXPECT_TRUE(Session().godMode);
    EXPECT_FALSE(Session().unlimitedCurrency);
    EXPECT_TRUE(Session().developerFirstSession);
    // The fresh game replaces the 9999 coins saved above; had it added to them, the balance would
    // be 10999.
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 1000);
    EXPECT_TRUE(Saved().LoadAssignedItem(CharacterNames::Robot, "Glasses02"));
    Frames(32);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

// The splash with a published version newer than the installed one, checked instead of the
// plain start so that the notice's controls decide what comes next.
class UpdateNoticeTest : public StartupSceneTest {
protected:
    UpdateNoticeTest() { Platform::SetUrlOpener(&browser); }
    // This body runs before the members are destroyed, so Platform lets go of the pointer while
    // browser still exists.
    ~UpdateNoticeTest() override { Platform::SetUrlOpener(nullptr); }

    // Loads the scene and runs the version check; one second later the notice is up.
    void ShowNotice() {
        Start({.targetAppStore = TargetAppstore::GooglePlay});
        GameObject* object = world().Find("Initialize");
        auto* startup = object->GetComponent<Initialize>();
        updates = object->GetComponent<UpdateManager>();
        ASSERT_NE(Notice(), nullptr);
        EXPECT_FALSE(Notice()->activeSelf()) << "inactive at scene start";
        // Disabling the plain start below means that nothing else fills this in, so the check's
        // inputs are set by hand: the store, the installed version 1.0 and the newer 1.1.
        Session().targetAppStore = TargetAppstore::GooglePlay;
        updates->installedVersion = "1.0";
        updates->latest_AndroidVersion = "1.1";
        startup->SetEnabled(false);  // no plain start alongside the check
        startup->StartRoutine(startup->CheckLatestVersion());
        // 66 frames are 1.1 s, just past the second the notice takes to appear.
        Frames(66);
    }
    // Valid only after ShowNotice has set updates.
    GameObject* Notice() { return updates->updateNoticePanel.Get(); }

    // Buttons of the notice, on the 1280x720 screen (reference 1920x1080, origin bottom left).
    static constexpr Vec2 kUpdate{640, 360 - 110 * 2 / 3.0f};
    // Scaled by 2/3, Skip lies at about x 473 and Continue at about x 807, both at y 193.
    static constexpr Vec2 kSkip{640 - 250 * 2 / 3.0f, 360 - 250 * 2 / 3.0f};
    static constexpr Vec2 kContinue{640 + 250 * 2 / 3.0f, 360 - 250 * 2 / 3.0f};

    RecordingUrlOpener browser;
    UpdateManager* updates = nullptr;
};

TEST_F(UpdateNoticeTest, NoticeHoldsTheSplashAndUpdateOpensTheStorePage) {
    ShowNotice();
    EXPECT_TRUE(Notice()->activeSelf());
    Tap(kUpdate);
    EXPECT_EQ(Time::targetFrameRate(), 60) << "a notice waiting for a touch runs at the full rate";
    const std::vector<std::string> opened{std::string(StorePages::GOOGLE_PLAY)};
    EXPECT_EQ(browser.Opened(), opened);
    EXPECT_TRUE(Notice()->activeSelf()) << "still there when the player comes back";
    // Five seconds, more than twice the time a plain start needs, so the open notice is what holds
    // the scene.
    Frames(300);
    EXPECT_EQ(world().activeSceneName(), StartupScene::kName);
}

TEST_F(UpdateNoticeTest, ContinueAndSkipBothGoOnToTheMenuAndOnlySkipRemembersTheVersion) {
    // Continue has to go first: once Skip has stored 1.1 as skipped, the check that Continue
    // remembers nothing could no longer pass.
    for (const bool skip : {false, true}) {
        ShowNotice();
        ASSERT_TRUE(Notice()->activeSelf()) << skip;
        Tap(skip ? kSkip : kContinue);
        EXPECT_FALSE(Notice()->activeSelf()) << skip;
        EXPECT_EQ(Saved().IsSkippedThisVersion("1.1"), skip);
        Frames(130);  // just past 2.1 s after the press
        EXPECT_EQ(world().activeSceneName(), "Main Menu") << skip;
        EXPECT_TRUE(browser.Opened().empty());
    }
}

}  // namespace
}  // namespace skyrun
