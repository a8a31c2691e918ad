/*
 * Builds the desktop services, installs them in Platform and takes them out again on destruction.
 * Two SQLite stores separate the player's progress from the services' own records.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include <ostream>

#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLocale.h"

namespace skyrun {

DesktopPlatform::DesktopPlatform(const std::filesystem::path& remoteSettingsFile) {
    std::filesystem::path data = Paths::DataDir();
    prefs_ = std::make_unique<SqlitePreferenceStore>(data / "prefs.db");
    // Localization, notifications and game services all work on this store. It is declared before
    // them in the class, so it is also destroyed after them.
    serviceRecord_ = std::make_unique<SqlitePreferenceStore>(data / "platform.db");
    localization_ = std::make_unique<Localization>(
        PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv"), *serviceRecord_,
        SystemLocale::PreferredLanguage());
    analytics_ = std::make_unique<FileAnalytics>(data / "analytics.jsonl");
    remoteSettings_ = std::make_unique<FileRemoteSettings>(
        remoteSettingsFile.empty() ? data / "remote-settings.json" : remoteSettingsFile);
    notifications_ = std::make_unique<NotificationScheduler>(*serviceRecord_);
    haptics_ = std::make_unique<SdlHaptics>();
    share_ = std::make_unique<DesktopShare>();
    urlOpener_ = std::make_unique<SdlUrlOpener>();
    gameServices_ =
        std::make_unique<LocalGameServices>(*serviceRecord_, std::vector<AchievementProgress>{});

    // Installing waits until all services are built: if a constructor throws, this destructor does
    // not run and Platform would keep dangling pointers.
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
    // Runs before the members are destroyed, so Platform never points at a dead service.
    Platform::RestoreDefaults();
}

void DesktopPlatform::ListNotifications(std::ostream& out) const {
    // Asks the scheduler owned here, whatever Platform currently has installed.
    std::vector<Notification> pending = notifications_->Pending();
    if (pending.empty()) out << "no pending notifications\n";
    for (const Notification& n : pending) out << NotificationScheduler::Describe(n) << '\n';
}

}  // namespace skyrun
