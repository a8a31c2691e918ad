/*
 * Builds the desktop services over two SQLite stores and lends them to Platform as raw pointers
 * for as long as this object lives. Construction opens the stores first, then the services that
 * use them, and installs the services last. The game services are not installed in Platform and
 * are reached through this object instead.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <ostream>

#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLocale.h"

namespace skyrun {

DesktopPlatform::DesktopPlatform(const std::filesystem::path& remoteSettingsFile) {
    // Without a data folder every store stays empty of a file: the game plays without saving.
    const std::filesystem::path data = Paths::DataDir();
    // An empty data folder must give an empty path: joining would give the relative path
    // "prefs.db", in the working directory.
    const auto inData = [&data](const char* name) {
        return data.empty() ? std::filesystem::path{} : data / name;
    };
    prefs_ = std::make_unique<SqlitePreferenceStore>(inData("prefs.db"));
    // Passed by reference to the localization, notifications and game services below, so it is
    // created before them and, as an earlier member, destroyed after them.
    serviceRecord_ = std::make_unique<SqlitePreferenceStore>(inData("platform.db"));
    localization_ = std::make_unique<Localization>(
        PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv"), *serviceRecord_,
        SystemLocale::PreferredLanguage());
    analytics_ = std::make_unique<FileAnalytics>(inData("analytics.jsonl"));
    remoteSettings_ = std::make_unique<FileRemoteSettings>(
        remoteSettingsFile.empty() ? inData("remote-settings.json") : remoteSettingsFile);
    notifications_ = std::make_unique<NotificationScheduler>(*serviceRecord_);
    haptics_ = std::make_unique<SdlHaptics>();
    share_ = std::make_unique<DesktopShare>();
    urlOpener_ = std::make_unique<SdlUrlOpener>();
    gameServices_ =
        std::make_unique<LocalGameServices>(*serviceRecord_, std::vector<AchievementProgress>{});

    // Installing starts once everything is built, so a constructor that throws above leaves
    // Platform untouched.
    Platform::SetPrefs(prefs_.get());
    Platform::SetLocalization(localization_.get());
    Platform::SetAnalytics(analytics_.get());
    Platform::SetRemoteSettings(remoteSettings_.get());
    Platform::SetNotifications(notifications_.get());
    Platform::SetHaptics(haptics_.get());
    Platform::SetShare(share_.get());
    Platform::SetUrlOpener(urlOpener_.get());
}

DesktopPlatform::~DesktopPlatform() {
    // Runs before the members are destroyed, so Platform is not left pointing at dead services.
    Platform::RestoreDefaults();
}

void DesktopPlatform::ListNotifications(std::ostream& out) const {
    std::vector<Notification> pending = notifications_->Pending();
    if (pending.empty()) out << "no pending notifications\n";
    for (const Notification& n : pending) out << NotificationScheduler::Describe(n) << '\n';
}

}  // namespace skyrun
