#include "engine/platform/Platform.h"

#include "engine/platform/Localization.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/MemoryRemoteSettings.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/Paths.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingShare.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace skyrun {

namespace {
// Defaults are made on first use, so a process that installs real services never loads them.
template <typename T>
T& Default() {
    static T service;
    return service;
}

MemoryPreferenceStore& DefaultServiceRecord() {
    static MemoryPreferenceStore record;
    return record;
}

ILocalization& DefaultLocalization() {
    static Localization localization(
        PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv"), DefaultServiceRecord(),
        "English");
    return localization;
}

INotificationScheduler& DefaultNotifications() {
    static NotificationScheduler scheduler(DefaultServiceRecord());
    return scheduler;
}

IPreferenceStore* g_prefs = nullptr;
ILocalization* g_localization = nullptr;
IAnalytics* g_analytics = nullptr;
IRemoteSettings* g_remoteSettings = nullptr;
INotificationScheduler* g_notifications = nullptr;
IHaptics* g_haptics = nullptr;
IShare* g_share = nullptr;
IUrlOpener* g_urlOpener = nullptr;
}  // namespace

IPreferenceStore& Platform::Prefs() {
    return g_prefs ? *g_prefs : Default<MemoryPreferenceStore>();
}
void Platform::SetPrefs(IPreferenceStore* store) {
    g_prefs = store;
}

ILocalization& Platform::Localization() {
    return g_localization ? *g_localization : DefaultLocalization();
}
IAnalytics& Platform::Analytics() {
    return g_analytics ? *g_analytics : Default<RecordingAnalytics>();
}
IRemoteSettings& Platform::RemoteSettings() {
    return g_remoteSettings ? *g_remoteSettings : Default<MemoryRemoteSettings>();
}
INotificationScheduler& Platform::Notifications() {
    return g_notifications ? *g_notifications : DefaultNotifications();
}
IHaptics& Platform::Haptics() {
    return g_haptics ? *g_haptics : Default<RecordingHaptics>();
}
IShare& Platform::Share() {
    return g_share ? *g_share : Default<RecordingShare>();
}
IUrlOpener& Platform::UrlOpener() {
    return g_urlOpener ? *g_urlOpener : Default<RecordingUrlOpener>();
}

void Platform::SetLocalization(ILocalization* service) {
    g_localization = service;
}
void Platform::SetAnalytics(IAnalytics* service) {
    g_analytics = service;
}
void Platform::SetRemoteSettings(IRemoteSettings* service) {
    g_remoteSettings = service;
}
void Platform::SetNotifications(INotificationScheduler* service) {
    g_notifications = service;
}
void Platform::SetHaptics(IHaptics* service) {
    g_haptics = service;
}
void Platform::SetShare(IShare* service) {
    g_share = service;
}
void Platform::SetUrlOpener(IUrlOpener* service) {
    g_urlOpener = service;
}

void Platform::RestoreDefaults() {
    SetPrefs(nullptr);
    SetLocalization(nullptr);
    SetAnalytics(nullptr);
    SetRemoteSettings(nullptr);
    SetNotifications(nullptr);
    SetHaptics(nullptr);
    SetShare(nullptr);
    SetUrlOpener(nullptr);
}

}  // namespace skyrun
