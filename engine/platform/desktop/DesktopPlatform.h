#pragma once
// The desktop's real platform services, opened in the data folder and installed for this
// object's lifetime (the game's main creates one after reading its command line).
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "engine/platform/Localization.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/desktop/DesktopActivityStarter.h"
#include "engine/platform/desktop/DesktopShare.h"
#include "engine/platform/desktop/FileAnalytics.h"
#include "engine/platform/desktop/FileRemoteSettings.h"
#include "engine/platform/desktop/LocalGameServices.h"
#include "engine/platform/desktop/SdlHaptics.h"
#include "engine/platform/desktop/SdlUrlOpener.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"

namespace skyrun {

class DesktopPlatform {
public:
    // Saved progress in prefs.db and the services' own records in platform.db of the data
    // folder, events in analytics.jsonl; remote settings from `remoteSettingsFile`, or the data
    // folder's remote-settings.json when empty. Set Paths' data-dir override first.
    explicit DesktopPlatform(const std::filesystem::path& remoteSettingsFile = {});
    // Restores every service's default.
    ~DesktopPlatform();
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // The pending notifications, one line each, soonest first (skyrun --notifications).
    void ListNotifications(std::ostream& out) const;

    SqlitePreferenceStore& Prefs() { return *prefs_; }
    // The local game-services account, kept in platform.db (a fresh game keeps it, as an
    // online account would); the game gives it its achievements and views.
    LocalGameServices& GameServices() { return *gameServices_; }
    IActivityStarter& Activities() { return activities_; }

private:
    std::unique_ptr<SqlitePreferenceStore> prefs_;
    std::unique_ptr<SqlitePreferenceStore> serviceRecord_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<FileAnalytics> analytics_;
    std::unique_ptr<FileRemoteSettings> remoteSettings_;
    std::unique_ptr<NotificationScheduler> notifications_;
    std::unique_ptr<SdlHaptics> haptics_;
    std::unique_ptr<DesktopShare> share_;
    std::unique_ptr<SdlUrlOpener> urlOpener_;
    std::unique_ptr<LocalGameServices> gameServices_;
    DesktopActivityStarter activities_;
};

}  // namespace skyrun
