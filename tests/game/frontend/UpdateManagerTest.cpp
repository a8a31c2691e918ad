/*
 * Parses and orders version numbers, then decides from them whether a player is told of an update.
 * CheckVersion picks the latest version for the session's store, compares it with the installed
 * one and shows the notice if the latest is higher and was not skipped. Its answer and the
 * notice's active state go together, and a text that cannot be parsed gives a warning and no
 * notice. The tests set the store and both versions first, then call the manager directly without
 * running frames. Store pages are observed through a recording opener that replaces the platform's
 * for the length of a test.
 */
#include "game/startup/UpdateManager.h"

#include <gtest/gtest.h>

#include "engine/platform/fakes/RecordingUrlOpener.h"
#include "game/common/StorePages.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/startup/GameVersion.h"
#include "game/startup/VersionNumber.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// The whole text must match: blanks, signs, letters and empty parts are refused, and so is
// 99999999999, which does not fit a 32-bit int. `count` is compared for valid rows alone, so the 0
// in the others is a filler.
TEST(VersionNumberTest, ParsesTwoToFourNonNegativeComponents) {
    struct Case {
        const char* text;
        bool valid;
        int count;
    };
    const Case cases[] = {
        {"1.2", true, 2},   {"1.2.3", true, 3},          {"1.2.3.4", true, 4},
        {"0.1", true, 2},   {"10.0.0", true, 3},         {"1", false, 0},
        {"", false, 0},     {"1.2.3.4.5", false, 0},     {"1..2", false, 0},
        {"1.2.", false, 0}, {".1.2", false, 0},          {"1.-2", false, 0},
        {"1.+2", false, 0}, {"v1.2", false, 0},          {"1.2b", false, 0},
        {" 1.2", false, 0}, {"1.99999999999", false, 0},
    };
    for (const Case& c : cases) {
        const auto version = VersionNumber::Parse(c.text);
        EXPECT_EQ(version.has_value(), c.valid) << c.text;
        if (version) {
            EXPECT_EQ(version->componentCount(), c.count) << c.text;
            EXPECT_EQ(version->ToString(), c.text);
        }
    }
}

// Components compare as numbers from left to right, so 1.10 is above 1.9 although it sorts lower
// as text. When one version runs out first, it is the lower: 1.2 is below 1.2.0, not equal to it.
TEST(VersionNumberTest, MissingComponentRanksBelowAnyPresentOne) {
    // Dereferences the parse result at once, so it may be given valid texts only.
    const auto v = [](const char* text) { return *VersionNumber::Parse(text); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    EXPECT_LT(v("1.2.3"), v("1.2.3.0"));
    EXPECT_LT(v("1.2.9"), v("1.3"));
    EXPECT_LT(v("1.9.9.9"), v("2.0"));
    EXPECT_EQ(v("1.2.3"), v("1.2.3"));
    EXPECT_GT(v("1.10"), v("1.9"));
}

TEST(GameVersionTest, InstalledVersionIsTheBuildsAndParses) {
    EXPECT_EQ(GameVersion::Installed(), SKYRUN_VERSION);
    // An installed version that failed to parse would keep the update notice from being shown at
    // all.
    EXPECT_TRUE(VersionNumber::Parse(GameVersion::Installed()).has_value());
}

class UpdateManagerTest : public test::AppFixture, public test::SavedDataScope {
protected:
    // Every latest version gets a different word, so a test can tell which field was read. None of
    // them parses as a version, so a test that expects a notice must first set a real number for
    // its store.
    UpdateManagerTest() {
        GameObject* object = world().CreateObject("Startup");
        updates = object->AddComponent<UpdateManager>();
        notice = world().CreateObject("Update Notice");
        notice->SetActive(false);
        updates->updateNoticePanel = notice;
        updates->latest_iOSVersion = "ios";
        updates->latest_AndroidVersion = "android";
        updates->latest_iOSChinaVersion = "ios china";
        updates->latest_AndroidChinaVersion = "android china";
        updates->latest_AndroidCafebazaarVersion = "cafebazaar";
    }

    UpdateManager* updates = nullptr;
    GameObject* notice = nullptr;
};

TEST_F(UpdateManagerTest, InstalledOneTwoThreeAgainstLatestVersions) {
    Session().targetAppStore = TargetAppstore::GooglePlay;
    updates->installedVersion = "1.2.3";
    const std::pair<const char*, bool> cases[] = {
        {"1.2.3", false}, {"1.2", false},    {"1.2.2", false}, {"0.9.9.9", false}, {"1.2.4", true},
        {"1.3", true},    {"1.2.3.1", true}, {"2.0", true},    {"1.2.3.0", true},
    };
    for (const auto& [latest, shown] : cases) {
        notice->SetActive(false);
        updates->latest_AndroidVersion = latest;
        EXPECT_EQ(updates->CheckVersion(), shown) << latest;
        EXPECT_EQ(notice->activeSelf(), shown) << latest;
    }
}

TEST_F(UpdateManagerTest, CheckLogsBothVersions) {
    LogCapture log;
    Session().targetAppStore = TargetAppstore::Appstore;
    updates->installedVersion = "1.0.0";
    updates->latest_iOSVersion = "1.0.1";
    EXPECT_TRUE(updates->CheckVersion());
    EXPECT_TRUE(log.Contains("Checking game version..."));
    EXPECT_TRUE(log.Contains("currentVersion: 1.0.0 - Latest version: 1.0.1"));
}

TEST_F(UpdateManagerTest, LatestVersionFollowsTheTargetStore) {
    // The last three stores have no field of their own and answer the fixed 0.1.
    const std::pair<TargetAppstore, const char*> cases[] = {
        {TargetAppstore::Appstore, "ios"},
        {TargetAppstore::GooglePlay, "android"},
        {TargetAppstore::CafeBazaar, "cafebazaar"},
        {TargetAppstore::Tarvino_iOS, "ios china"},
        {TargetAppstore::Tarvino_Android, "android china"},
        {TargetAppstore::Amazon, "0.1"},
        {TargetAppstore::Charkhoone, "0.1"},
        {TargetAppstore::Morvex, "0.1"},
    };
    for (const auto& [store, latest] : cases) {
        Session().targetAppStore = store;
        EXPECT_EQ(updates->GetLastVersion(), latest) << static_cast<int>(store);
    }
}

TEST_F(UpdateManagerTest, CharkhooneNeverShowsTheNoticeFromZeroPointOneOn) {
    Session().targetAppStore = TargetAppstore::Charkhoone;
    // The latest version here is the fixed 0.1, and none of these is below it: 0.1.0 has one more
    // component and so ranks higher. 0.0.9 is lower at its second component, which brings the
    // notice up.
    for (const char* installed : {"0.1", "0.1.0", "0.2", "3.4.5.6"}) {
        updates->installedVersion = installed;
        EXPECT_FALSE(updates->CheckVersion()) << installed;
    }
    updates->installedVersion = "0.0.9";
    EXPECT_TRUE(updates->CheckVersion());
}

TEST_F(UpdateManagerTest, SkippedVersionIsNotShownUntilTheLatestChanges) {
    Session().targetAppStore = TargetAppstore::GooglePlay;
    updates->installedVersion = "1.0";
    updates->latest_AndroidVersion = "1.1";
    updates->SkipThisVersion();
    EXPECT_TRUE(Saved().IsSkippedThisVersion("1.1"));
    EXPECT_FALSE(updates->CheckVersion());
    EXPECT_FALSE(notice->activeSelf());
    // The skip is remembered as text. 1.1.0 differs from the skipped 1.1 and also ranks above the
    // installed 1.0, so it is offered.
    updates->latest_AndroidVersion = "1.1.0";
    EXPECT_TRUE(updates->CheckVersion());
}

TEST_F(UpdateManagerTest, UnparsableVersionWarnsAndAnswersNoNotice) {
    Session().targetAppStore = TargetAppstore::GooglePlay;
    updates->installedVersion = "1.0";
    for (const char* latest : {"two", "1.2.3.4.5", "1.2 "}) {
        // A new capture for every row keeps the expected count at one warning per check.
        LogCapture log;
        updates->latest_AndroidVersion = latest;
        EXPECT_FALSE(updates->CheckVersion()) << latest;
        EXPECT_EQ(log.CountWarnings("latest version"), 1) << latest;
    }
    // An unset latest version equals the unset skip text, so it is never offered either.
    updates->latest_AndroidVersion = "";
    EXPECT_FALSE(updates->CheckVersion());
    LogCapture log;
    updates->installedVersion = "dev build";
    // 9.9 would be newer than any 1.x build, so the refusal comes from the installed text alone.
    updates->latest_AndroidVersion = "9.9";
    EXPECT_FALSE(updates->CheckVersion());
    EXPECT_EQ(log.CountWarnings("installed version"), 1);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(UpdateManagerTest, UpdateOpensTheStorePageOnlyForItsThreeStores) {
    RecordingUrlOpener browser;
    Platform::SetUrlOpener(&browser);
    updates->appStorePage = "https://apps.example/skyrun";
    updates->googlePlayPage = "https://play.example/skyrun";
    updates->tarvinoIosPage = "https://tarvino.example/skyrun";
    // Goes through all stores in the order of their numeric values; the expected list is in that
    // order and has no entry for the stores without a page.
    for (int store = 0; store < kTargetAppstoreCount; ++store) {
        Session().targetAppStore = static_cast<TargetAppstore>(store);
        updates->UpdateToNewVersion();
    }
    // The platform holds a pointer to the local `browser`, so it has to be cleared before the test
    // returns.
    Platform::SetUrlOpener(nullptr);
    const std::vector<std::string> expected{"https://apps.example/skyrun",
                                            "https://play.example/skyrun",
                                            "https://tarvino.example/skyrun"};
    EXPECT_EQ(browser.Opened(), expected);
}

TEST_F(UpdateManagerTest, NewerVersionWithoutANoticeInTheSceneWarnsAndLetsStartUpGoOn) {
    Session().targetAppStore = TargetAppstore::GooglePlay;
    updates->installedVersion = "1.0";
    updates->latest_AndroidVersion = "1.1";
    // With the handle empty there is nothing to show, so the answer is false although 1.1 is newer
    // than 1.0: true would mean that a notice is up.
    updates->updateNoticePanel.Reset();
    LogCapture log;
    EXPECT_FALSE(updates->CheckVersion());
    EXPECT_EQ(log.CountWarnings("update notice"), 1);
}

TEST_F(UpdateManagerTest, StorePagesDefaultToTheBuildsOwnListings) {
    RecordingUrlOpener browser;
    Platform::SetUrlOpener(&browser);
    // A separate manager whose page fields are left untouched, so the addresses opened are its
    // defaults.
    UpdateManager* fresh = world().CreateObject("Other Startup")->AddComponent<UpdateManager>();
    for (const TargetAppstore store :
         {TargetAppstore::Appstore, TargetAppstore::GooglePlay, TargetAppstore::Tarvino_iOS}) {
        Session().targetAppStore = store;
        fresh->UpdateToNewVersion();
    }
    Platform::SetUrlOpener(nullptr);
    // Each address reached the browser, so each one passed the web-address check.
    const std::vector<std::string> expected{std::string(StorePages::APP_STORE),
                                            std::string(StorePages::GOOGLE_PLAY),
                                            std::string(StorePages::TARVINO_IOS)};
    EXPECT_EQ(browser.Opened(), expected);
}

}  // namespace
}  // namespace skyrun
