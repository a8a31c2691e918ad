/*
 * Checks that a DesktopPlatform, for as long as it lives, makes the static Platform accessors work
 * on files in the data folder, and that ending it brings the earlier services back. The fixture
 * points Paths at a temporary folder, so the tests share no saved state. A restart is played by
 * ending one DesktopPlatform in an inner scope and then building another on the same folder.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

class DesktopPlatformTest : public ::testing::Test {
protected:
    // The member dir_ is built before this body runs and destroyed after the destructor's body, so
    // the folder exists for as long as the override points at it.
    DesktopPlatformTest() { Paths::SetDataDirOverride(dir_.Path()); }
    ~DesktopPlatformTest() override { Paths::SetDataDirOverride({}); }

    test::TempDir dir_;
};

TEST_F(DesktopPlatformTest, KeepsProgressLanguageAndNotificationsInTheDataFolder) {
    Notification reminder;
    reminder.id = 2001;
    reminder.title = "Gorvik: Skyrun";
    reminder.text = "reward";
    reminder.channelId = "channel_id";
    // Far enough ahead that the reminder is still pending when the listing is made.
    reminder.fireTime = std::chrono::system_clock::now() + std::chrono::hours(20);
    {
        DesktopPlatform platform;
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 5000);
        Platform::Localization().SetCurrentLanguage("Japanese");
        Platform::Notifications().RegisterChannel({"channel_id", "Default Channel",
                                                   NotificationImportance::High,
                                                   "Generic notifications"});
        Platform::Notifications().Send(reminder);
        Platform::Analytics().LogEvent("Level Start", {{"level", 1}});
        Platform::Prefs().DeleteAll();  // the game's reset leaves the services' own records
        // Written after the reset, so the next start must read 50, neither the old 5000 nor
        // nothing.
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 50);
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.db"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "platform.db"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "analytics.jsonl"));

    // Built after the first instance has ended, so what it knows can only come from the files.
    DesktopPlatform restarted;
    EXPECT_EQ(Platform::Prefs().GetInt("currency_KiroCoin_balance"), 50);
    EXPECT_EQ(Platform::Localization().CurrentLanguage(), "Japanese");
    std::ostringstream listing;
    restarted.ListNotifications(listing);
    EXPECT_NE(listing.str().find("id 2001"), std::string::npos) << listing.str();
    EXPECT_NE(listing.str().find("reward"), std::string::npos) << listing.str();
}

TEST_F(DesktopPlatformTest, ReadsRemoteSettingsFromTheDataFolderOrTheGivenFile) {
    dir_.Write("remote-settings.json", R"({"FreeCoinsByVideo": 150})");
    std::filesystem::path other = dir_.Write("other.json", R"({"FreeCoinsByVideo": 300})");
    {
        DesktopPlatform platform;
        EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 150);
    }
    // The data folder still says 150, so 300 shows that the given file is read in its place.
    DesktopPlatform platform(other);
    EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 300);
}

TEST_F(DesktopPlatformTest, EndingUninstallsEveryService) {
    // Addresses are compared, since only the same object proves that the earlier service is back.
    IPreferenceStore* defaultPrefs = &Platform::Prefs();
    ILocalization* defaultLocalization = &Platform::Localization();
    { DesktopPlatform platform; }
    EXPECT_EQ(&Platform::Prefs(), defaultPrefs);
    EXPECT_EQ(&Platform::Localization(), defaultLocalization);
    std::ostringstream listing;
    // The temporary lives to the end of this statement, so it is still installed while it lists.
    DesktopPlatform().ListNotifications(listing);
    EXPECT_EQ(listing.str(), "no pending notifications\n");
}

}  // namespace
}  // namespace skyrun
