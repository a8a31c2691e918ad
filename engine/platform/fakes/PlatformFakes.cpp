/*
 * Points the platform's services at this object's members on construction and restores the
 * defaults on destruction.
 */
#include "engine/platform/fakes/PlatformFakes.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace skyrun {

PlatformFakes::PlatformFakes()
    : PlatformFakes(PhraseTable::Load(Paths::ContentDir() / "text" / "phrases.csv")) {}

// Localization and notifications get serviceRecord rather than prefs, keeping their entries out of
// the game's own values.
PlatformFakes::PlatformFakes(PhraseTable phrases)
    : localization(std::move(phrases), serviceRecord, "English"), notifications(serviceRecord) {
    Platform::SetPrefs(&prefs);
    Platform::SetLocalization(&localization);
    Platform::SetAnalytics(&analytics);
    Platform::SetRemoteSettings(&remoteSettings);
    Platform::SetNotifications(&notifications);
    Platform::SetHaptics(&haptics);
    Platform::SetShare(&share);
    Platform::SetUrlOpener(&urlOpener);
}

PlatformFakes::~PlatformFakes() {
    // This runs before the members are destroyed, while the installed fakes still exist.
    Platform::RestoreDefaults();
}

}  // namespace skyrun
