#pragma once
// Where game code finds the platform services; the app installs real ones, tests install fakes.
// Every service works before anything is installed: in memory, or recording without effect.
#include "engine/platform/IAnalytics.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/ILocalization.h"
#include "engine/platform/INotificationScheduler.h"
#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/IRemoteSettings.h"
#include "engine/platform/IShare.h"
#include "engine/platform/IUrlOpener.h"

namespace skyrun {

class Platform {
public:
    // The preference store; an in-memory store until the app installs one.
    static IPreferenceStore& Prefs();
    // Installs `store` (not owned; nullptr restores the in-memory default).
    static void SetPrefs(IPreferenceStore* store);

    // The phrase table; by default the content's table with the language kept in memory.
    static ILocalization& Localization();
    // Custom events; by default recorded in memory.
    static IAnalytics& Analytics();
    // Remote integers; by default every read gives the caller's default.
    static IRemoteSettings& RemoteSettings();
    // Local notifications; by default scheduled in memory only.
    static INotificationScheduler& Notifications();
    // Haptic feedback; by default recorded, nothing plays.
    static IHaptics& Haptics();
    // The share sheet; by default recorded, nothing is shown.
    static IShare& Share();
    // The browser; by default checked and recorded, nothing opens.
    static IUrlOpener& UrlOpener();

    // Each installs its service (not owned; nullptr restores that service's default).
    static void SetLocalization(ILocalization* service);
    static void SetAnalytics(IAnalytics* service);
    static void SetRemoteSettings(IRemoteSettings* service);
    static void SetNotifications(INotificationScheduler* service);
    static void SetHaptics(IHaptics* service);
    static void SetShare(IShare* service);
    static void SetUrlOpener(IUrlOpener* service);
    // Restores every service's default (what an installer does when it goes away).
    static void RestoreDefaults();
};

}  // namespace skyrun
