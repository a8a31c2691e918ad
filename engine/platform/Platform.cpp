/*
 * Keeps one slot per service, each given a function that supplies the default. Getters read the
 * slot and setters replace what it holds with a pointer the caller still owns, so an installed
 * service must be taken out before it is destroyed. The default localization and notification
 * scheduler share one in-memory record, apart from the default preference store.
 */
#include "engine/platform/Platform.h"

#include "engine/core/ServiceSlot.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/Paths.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/fakes/MemoryRemoteSettings.h"
#include "engine/platform/fakes/RecordingAnalytics.h"
#include "engine/platform/fakes/RecordingHaptics.h"
#include "engine/platform/fakes/RecordingShare.h"
#include "engine/platform/fakes/RecordingUrlOpener.h"

namespace skyrun {

namespace {
// Defaults are made on first use, so a process that installs real services never loads them.
template <typename Interface, typename Implementation>
Interface& Default() {
    // A local static is built on the first call and lives until the program ends, one for each
    // pair of template arguments.
    static Implementation service;
    return service;
}

MemoryPreferenceStore& DefaultServiceRecord() {
    // Both users below ask for this record while they are being constructed, so it is finished
    // before them and destroyed after them. The scheduler needs that, as it keeps a reference to
    // the record.
    static MemoryPreferenceStore record;
    return record;
}

ILocalization& DefaultLocalization() {
    // The phrase file is read at the first use, so the content folder's environment variable has
    // to be set by then.
    static Localization localization(
        PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv"), DefaultServiceRecord(),
        "English");
    return localization;
}

INotificationScheduler& DefaultNotifications() {
    static NotificationScheduler scheduler(DefaultServiceRecord());
    return scheduler;
}

// The slots receive functions, not objects. Localization and notifications have functions of their
// own because their constructors take arguments, which Default cannot pass.
ServiceSlot<IPreferenceStore> g_prefs(Default<IPreferenceStore, MemoryPreferenceStore>);
ServiceSlot<ILocalization> g_localization(DefaultLocalization);
ServiceSlot<IAnalytics> g_analytics(Default<IAnalytics, RecordingAnalytics>);
ServiceSlot<IRemoteSettings> g_remoteSettings(Default<IRemoteSettings, MemoryRemoteSettings>);
ServiceSlot<INotificationScheduler> g_notifications(DefaultNotifications);
ServiceSlot<IHaptics> g_haptics(Default<IHaptics, RecordingHaptics>);
ServiceSlot<IShare> g_share(Default<IShare, RecordingShare>);
ServiceSlot<IUrlOpener> g_urlOpener(Default<IUrlOpener, RecordingUrlOpener>);
}  // namespace

IPreferenceStore& Platform::Prefs() {
    return g_prefs.Get();
}
void Platform::SetPrefs(IPreferenceStore* store) {
    g_prefs.Set(store);
}
ILocalization& Platform::Localization() {
    return g_localization.Get();
}
void Platform::SetLocalization(ILocalization* service) {
    g_localization.Set(service);
}
IAnalytics& Platform::Analytics() {
    return g_analytics.Get();
}
void Platform::SetAnalytics(IAnalytics* service) {
    g_analytics.Set(service);
}
IRemoteSettings& Platform::RemoteSettings() {
    return g_remoteSettings.Get();
}
void Platform::SetRemoteSettings(IRemoteSettings* service) {
    g_remoteSettings.Set(service);
}
INotificationScheduler& Platform::Notifications() {
    return g_notifications.Get();
}
void Platform::SetNotifications(INotificationScheduler* service) {
    g_notifications.Set(service);
}
IHaptics& Platform::Haptics() {
    return g_haptics.Get();
}
void Platform::SetHaptics(IHaptics* service) {
    g_haptics.Set(service);
}
IShare& Platform::Share() {
    return g_share.Get();
}
void Platform::SetShare(IShare* service) {
    g_share.Set(service);
}
IUrlOpener& Platform::UrlOpener() {
    return g_urlOpener.Get();
}
void Platform::SetUrlOpener(IUrlOpener* service) {
    g_urlOpener.Set(service);
}

// Clears all eight slots, whoever filled them. A new service needs a line here too, or its slot
// would still point at the installer's object after that is gone.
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
