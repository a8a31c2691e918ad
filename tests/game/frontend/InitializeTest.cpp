/*
 * Checks the normal start-up: the saved data of first, later, interrupted and fresh-game launches,
 * the session flags, the version check and the timed path to the menu. Tests about data call
 * SetOptions() directly on a new component for each launch, while prefs and Session() carry over
 * between them. Tests about timing let frames run the component or its version-check coroutine
 * instead. The wall clock stands still unless a test advances it, so the stored session time can
 * be compared exactly.
 */
#include "game/startup/Initialize.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "game/common/ClockScopes.h"
#include "game/economy/StoreProducts.h"
#include "game/economy/SavedDataFixture.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/save/DataStorage.h"
#include "game/services/EmptyAdsPlugin.h"
#include "game/session/GameSession.h"
#include "game/startup/UpdateManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

using test::Contents;
using test::StartingContents;

class InitializeTest : public test::AppFixture, public test::SavedDataScope {
protected:
    InitializeTest() : clock(test::Utc(2024, 5, 1, 9, 30)) {
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        Session().firstSession = Session().unlimitedCurrency = Session().developerBuild = false;
        Session().godMode = false;
    }
    ~InitializeTest() override {
        Session().firstSession = Session().unlimitedCurrency = Session().developerBuild = false;
        Session().godMode = false;
    }

    // A new component has its scene fields at their defaults, so calling this again within a test
    // stands for the next launch of the same installation.
    Initialize* MakeStartup() {
        return world().CreateObject("Initialize")->AddComponent<Initialize>();
    }
    // Reads the clock when called, so it matches the stored last_session_time only while the clock
    // stands where it stood at the launch being checked.
    Contents FirstLaunchContents() const {
        Contents contents = StartingContents({"Propler"}, 5000);
        contents["last_level_reached"] = 0;
        contents["reward_day"] = 0;
        contents["last_session_time"] = TimeStamp::Now().ToText();
        return contents;
    }

    // The overloads let std::visit pick the setter by the type a Contents value holds. The type
    // has to survive, because comparing two variants compares the held alternative as well as the
    // value.
    void Store(const std::string& key, int value) { prefs.SetInt(key, value); }
    void Store(const std::string& key, float value) { prefs.SetFloat(key, value); }
    void Store(const std::string& key, const std::string& value) { prefs.SetString(key, value); }

    test::ScopedWallClock clock;
};

TEST_F(InitializeTest, FirstLaunchWritesTheStartingContents) {
    MakeStartup()->SetOptions();
    EXPECT_EQ(prefs.Values(), FirstLaunchContents());
    EXPECT_TRUE(Session().firstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 5000);
    EXPECT_EQ(Saved().GetLastSessionTime(), 0);
    EXPECT_EQ(Saved().LoadSelectedFollower(), -1) << "no follower at first";
}

// SyncCount() keeps adding up over the three launches: 1, then 2, then still 2. With a single
// commit per launch, a kill leaves either the old data or the complete new data.
TEST_F(InitializeTest, FirstLaunchAndFreshGameReachTheDiskAsOneCommit) {
    MakeStartup()->SetOptions();
    EXPECT_EQ(prefs.SyncCount(), 1);
    Initialize* fresh = MakeStartup();
    fresh->isFreshGame = true;
    fresh->SetOptions();
    EXPECT_EQ(prefs.SyncCount(), 2) << "the wipe and the new contents land together";
    MakeStartup()->SetOptions();
    EXPECT_EQ(prefs.SyncCount(), 2) << "a complete profile is not written again";
}

TEST_F(InitializeTest, AProfileCutShortIsCompletedWithoutTouchingWhatThePlayerEarned) {
    const Contents complete = FirstLaunchContents();
    // What the player did since: spent coins, took Robot's propeller off, reached level 7.
    const Contents earned{{"currency_KiroCoin_balance", 12},
                          {"Robot_Propler_isAssigned", 0},
                          {"last_level_reached", 7},
                          {"player_highscore", 900}};
    Contents expected = complete;
    // Earned values replace the starting ones, so 12 coins stay 12 and are not raised to 5000;
    // player_highscore is not a starting key and is added.
    for (const auto& [key, value] : earned) expected.insert_or_assign(key, value);
    // Every cut of the key list, as an older build killed between its writes could leave.
    for (std::size_t cut = 0; cut <= complete.size(); ++cut) {
        SCOPED_TRACE("first " + std::to_string(cut) + " keys written");
        prefs.DeleteAll();
        // Written before any cut, even for cut 0, so that the launch takes the profile as already
        // set up and has to notice the missing keys by itself.
        prefs.SetInt("is_first_session", 1);
        auto end = complete.begin();
        std::advance(end, static_cast<std::ptrdiff_t>(cut));
        for (auto it = complete.begin(); it != end; ++it)
            std::visit([&](const auto& v) { Store(it->first, v); }, it->second);
        // Stored after the cut keys, so that the player's values overwrite any starting value
        // written just before.
        for (const auto& [key, value] : earned)
            std::visit([&](const auto& v) { Store(key, v); }, value);

        MakeStartup()->SetOptions();
        EXPECT_FALSE(Session().firstSession);
        EXPECT_EQ(prefs.Values(), expected);
    }
}

TEST_F(InitializeTest, SavedDataThatCannotBeKeptShowsTheNoticeThroughTheSplash) {
    test::TempDir dir;
    // The parent of this path is a plain file, not a directory, so the database can never be
    // created there.
    SqlitePreferenceStore unopenable(dir.Write("not-a-folder", "x") / "prefs.db");
    ASSERT_FALSE(unopenable.KeepsChanges());
    // The working store goes first as the control: the notice has to stay hidden with it and
    // appear only with the other one.
    for (IPreferenceStore* store :
         {static_cast<IPreferenceStore*>(&prefs), static_cast<IPreferenceStore*>(&unopenable)}) {
        Platform::SetPrefs(store);
        Initialize* startup = MakeStartup();
        GameObject* notice = world().CreateObject("Saved Data Notice");
        notice->SetActive(false);
        startup->savedDataNotice = notice;
        Frames(1);
        EXPECT_EQ(notice->activeSelf(), store == &unopenable);
        EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 5000)
            << "the session plays on with its first-launch contents";
    }
    // The other store is a local that dies with this test, so Platform must stop pointing at it
    // before then.
    Platform::SetPrefs(&prefs);
}

TEST_F(InitializeTest, SecondLaunchWritesNothing) {
    MakeStartup()->SetOptions();
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 123);
    const Contents before(prefs.Values().begin(), prefs.Values().end());
    // With the clock 30 hours on, rewriting last_session_time would change its text and show up in
    // the comparison.
    clock.Advance(std::chrono::hours(30));
    MakeStartup()->SetOptions();
    EXPECT_FALSE(Session().firstSession);
    EXPECT_EQ(prefs.Values(), before);
}

TEST_F(InitializeTest, FreshGameWipesOldDataAndWritesTheContentsAgain) {
    MakeStartup()->SetOptions();
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 40000);
    Saved().SaveHighscore(777);
    Saved().PurchasedCharacter(CharacterNames::Viking);
    // A key that is not among the starting contents: the wipe has to clear the whole store, not
    // just the keys it is about to write again.
    prefs.SetString("something_else", "old");
    Initialize* fresh = MakeStartup();
    fresh->isFreshGame = true;
    fresh->SetOptions();
    EXPECT_TRUE(Session().firstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 5000);
    EXPECT_EQ(prefs.Values(), FirstLaunchContents());
}

TEST_F(InitializeTest, SceneFieldsBecomeTheProcessFlagsOnEveryLaunch) {
    Initialize* startup = MakeStartup();
    startup->isUnlimited = true;
    startup->isGodMode = true;
    startup->debugBuild = true;
    startup->SetOptions();
    EXPECT_TRUE(Session().unlimitedCurrency);
    EXPECT_TRUE(Session().godMode);
    EXPECT_TRUE(Session().developerBuild);
    // This component has its flags off, and the launch must copy that too; unlike the developer
    // panel's toggles, these fields also clear a flag.
    MakeStartup()->SetOptions();
    EXPECT_FALSE(Session().unlimitedCurrency);
    EXPECT_FALSE(Session().godMode);
    EXPECT_FALSE(Session().developerBuild);
}

TEST_F(InitializeTest, SceneStartBuildsTheRegistryAndLoadsTheMenuAfterTwoPointOneSeconds) {
    // Starts from a different rate, so that the 60 expected below can only come from the start-up.
    Time::SetTargetFrameRate(30);
    LogCapture log;
    Initialize* startup = MakeStartup();
    startup->targetAppStore = TargetAppstore::Morvex;
    Animator* overlay = test::MakeOverlay(world());
    startup->loadingImage = overlay;

    Frames(1);
    EXPECT_TRUE(log.Contains("Initializing..."));
    EXPECT_TRUE(log.Contains("plugin manager started."));
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Session().targetAppStore, TargetAppstore::Morvex);
    EXPECT_EQ(StoreProducts::ALIEN_PRICE(), 5000) << "Morvex prices set with the registry";
    EXPECT_NE(dynamic_cast<EmptyAdsPlugin*>(&PluginManager::adsPlugin()), nullptr);
    EXPECT_TRUE(Session().firstSession);
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 5000);

    Frames(58);  // 0.98 s
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    // Frames so far: 1 + 58 + 3 = 62, or 1.03 s, just past the overlay's 1 s mark. The menu is due
    // at 2.1 s, frame 126, so the later checks at frames 124 and 130 lie on either side of it.
    Frames(3);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    EXPECT_TRUE(overlay->IsTriggerSet("show"));
    Frames(62);  // 2.06 s after the start
    EXPECT_EQ(world().Find("menu stand-in"), nullptr);
    Frames(6);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
    EXPECT_NE(world().Find("menu stand-in"), nullptr);
}

TEST_F(InitializeTest, VersionCheckShowingTheNoticeHoldsTheStart) {
    // Set by hand because the scene start, which copies the store from the component's field, does
    // not run in this test.
    Session().targetAppStore = TargetAppstore::GooglePlay;
    GameObject* object = world().CreateObject("Startup");
    auto* startup = object->AddComponent<Initialize>();
    auto* updates = object->AddComponent<UpdateManager>();
    updates->installedVersion = "1.0";
    updates->latest_AndroidVersion = "1.1";
    GameObject* notice = world().CreateObject("Update Notice");
    notice->SetActive(false);
    updates->updateNoticePanel = notice;
    startup->SetEnabled(false);  // only the version check runs here, not the scene start
    startup->StartRoutine(startup->CheckLatestVersion());
    Frames(70);
    EXPECT_TRUE(notice->activeSelf());
    // 370 frames in all, about 6.2 s, well beyond the 2.1 s after which an ordinary start would
    // have reached the menu.
    Frames(300);
    EXPECT_NE(world().activeSceneName(), "Main Menu");
}

TEST_F(InitializeTest, VersionCheckWithoutNewsStartsTheGameAfterTheLogoWait) {
    for (const bool logo : {false, true}) {
        World::RegisterScene("Start", [](World&) {});
        // Back to an empty scene on each pass; otherwise the menu loaded by the first pass would
        // still be active in the second.
        world().LoadSceneNow("Start");
        Session().targetAppStore = TargetAppstore::Charkhoone;
        GameObject* object = world().CreateObject("Startup");
        auto* startup = object->AddComponent<Initialize>();
        startup->SetEnabled(false);
        startup->has3rdPartyLogo = logo;
        object->AddComponent<UpdateManager>()->installedVersion = "0.1";
        startup->StartRoutine(startup->CheckLatestVersion());
        // 1 s check, then the splash: 1 + 1.1 s without the logo, 3 + 3.1 s with it.
        const int frames = logo ? 426 : 186;
        // Stops 6 frames before the expected load, at 180 or 420; the 12 frames after that end 6
        // past it, at 192 or 432.
        Frames(frames - 6);
        EXPECT_EQ(world().activeSceneName(), "Start") << logo;
        Frames(12);
        EXPECT_EQ(world().activeSceneName(), "Main Menu") << logo;
    }
}

}  // namespace
}  // namespace skyrun
