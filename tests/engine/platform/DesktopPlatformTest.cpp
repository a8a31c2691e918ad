/*
 * Starts DesktopPlatform on a temporary data folder and checks what its services keep, refuse and
 * read. Constructing one puts its services behind the static Platform accessors, and destroying it
 * takes them away again. The tests therefore use a block as one run of the game: leaving it ends
 * the run, and a platform built afterwards on the same folder acts as the restart.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points Paths at a new temporary folder for each test. The destructor's body runs before `dir_`
// is destroyed, so the override is lifted while the folder still exists.
class DesktopPlatformTest : public ::testing::Test {
protected:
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
    // Far enough ahead that the reminder is still pending when the second platform lists it.
    reminder.fireTime = std::chrono::system_clock::now() + std::chrono::hours(20);
    {
        // The first run. It must end before the files are checked and before the second platform
        // opens the same folder.
        DesktopPlatform platform;
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 5000);
        Platform::Localization().SetCurrentLanguage("Japanese");
        Platform::Notifications().RegisterChannel({"channel_id", "Default Channel",
                                                   NotificationImportance::High,
                                                   "Generic notifications"});
        Platform::Notifications().Send(reminder);
        Platform::Analytics().LogEvent("Level Start", {{"level", 1}});
        Platform::Prefs().DeleteAll();  // the game's reset leaves the services' own records
        // Written after the reset with a different number, so reading 50 later shows both that the
        // 5000 is gone and that the store still saves after DeleteAll.
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 50);
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.db"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "platform.db"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "analytics.jsonl"));

    // The second run: from here the Platform accessors lead to this instance, so the values below
    // can only have come from the folder.
    DesktopPlatform restarted;
    EXPECT_EQ(Platform::Prefs().GetInt("currency_KiroCoin_balance"), 50);
    EXPECT_EQ(Platform::Localization().CurrentLanguage(), "Japanese");
    std::ostringstream listing;
    restarted.ListNotifications(listing);
    EXPECT_NE(listing.str().find("id 2001"), std::string::npos) << listing.str();
    EXPECT_NE(listing.str().find("reward"), std::string::npos) << listing.str();
}

TEST_F(DesktopPlatformTest, TheGamesFilesAreNeverOpenedThroughALink) {
    const std::filesystem::path victim = dir_.Write("victim.txt", "not yours");
    // Both links are in place before the platform is built, so it meets them the first time it
    // opens its files.
    std::filesystem::create_symlink(victim, dir_ / "prefs.db");
    std::filesystem::create_symlink(victim, dir_ / "analytics.jsonl");
    // Starts listening before the platform exists, so warnings given during its construction are
    // counted too. Two are expected, one for each linked file.
    LogCapture log;
    {
        DesktopPlatform platform;
        EXPECT_FALSE(Platform::Prefs().KeepsChanges()) << "the splash says nothing is saved";
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 5000);
        EXPECT_EQ(Platform::Prefs().GetInt("currency_KiroCoin_balance"), 5000) << "play goes on";
        Platform::Analytics().LogEvent("Level Start", {{"level", 1}});
    }
    // Checked after the block, so anything the services write while shutting down would show in
    // the file as well.
    EXPECT_EQ(TextOf(victim), "not yours");
    EXPECT_EQ(log.CountWarnings("symbolic link"), 2);
}

// A plain TEST and not the fixture above, whose data folder override would give the platform
// somewhere to save and hide the case.
TEST(DesktopPlatformWithoutHomeTest, PlaysWithoutSavingRatherThanInASharedFolder) {
    // The optional keeps an unset variable apart from one set to an empty string. The value is
    // copied before unsetenv, because the pointer from getenv may not stay valid after it.
    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const char* value = std::getenv(name);
        kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    {
        DesktopPlatform platform;
        EXPECT_FALSE(Platform::Prefs().KeepsChanges()) << "the splash says nothing is saved";
        Platform::Prefs().SetInt("currency_KiroCoin_balance", 5000);
        EXPECT_EQ(Platform::Prefs().GetInt("currency_KiroCoin_balance"), 5000) << "play goes on";
        Platform::Analytics().LogEvent("Level Start", {{"level", 1}});
    }
    // Restored once the platform is gone. A variable that was unset at the start has no value here
    // and simply stays unset.
    for (const auto& [name, value] : kept)
        if (value) ::setenv(name, value->c_str(), 1);
}

// The fallback of 100 differs from both files, so a file that was not read cannot pass unnoticed.
// The second platform finds both files and must answer 300, so a file given by name wins over the
// one in the data folder.
TEST_F(DesktopPlatformTest, ReadsRemoteSettingsFromTheDataFolderOrTheGivenFile) {
    dir_.Write("remote-settings.json", R"({"FreeCoinsByVideo": 150})");
    std::filesystem::path other = dir_.Write("other.json", R"({"FreeCoinsByVideo": 300})");
    {
        DesktopPlatform platform;
        EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 150);
    }
    DesktopPlatform platform(other);
    EXPECT_EQ(Platform::RemoteSettings().GetInt("FreeCoinsByVideo", 100), 300);
}

TEST_F(DesktopPlatformTest, EndingUninstallsEveryService) {
    // Kept only to compare addresses: the accessors must lead to the same default objects again
    // once the platform has ended.
    IPreferenceStore* defaultPrefs = &Platform::Prefs();
    ILocalization* defaultLocalization = &Platform::Localization();
    { DesktopPlatform platform; }
    EXPECT_EQ(&Platform::Prefs(), defaultPrefs);
    EXPECT_EQ(&Platform::Localization(), defaultLocalization);
    std::ostringstream listing;
    // The temporary lives until the end of this statement, long enough to write the listing. The
    // folder is new for this test, so nothing can be pending.
    DesktopPlatform().ListNotifications(listing);
    EXPECT_EQ(listing.str(), "no pending notifications\n");
}

}  // namespace
}  // namespace skyrun
