#pragma once
// Every platform service as an in-memory fake, installed for this object's lifetime: tests
// create one, act, then read what the game asked of the platform.
#include "engine/platform/Localization.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"
#include "engine/platform/fakes/MemoryRemoteSettings.h"
#include "engine/platform/fakes/RecordingAnalytics.h"
#include "engine/platform/fakes/RecordingHaptics.h"
#include "engine/platform/fakes/RecordingShare.h"
#include "engine/platform/fakes/RecordingUrlOpener.h"

namespace skyrun {

class PlatformFakes {
public:
    // Uses the content's phrase table.
    PlatformFakes();
    // Uses `phrases` as the phrase table.
    explicit PlatformFakes(PhraseTable phrases);
    // Restores every service's default.
    ~PlatformFakes();
    PlatformFakes(const PlatformFakes&) = delete;
    PlatformFakes& operator=(const PlatformFakes&) = delete;

    MemoryPreferenceStore prefs;
    MemoryPreferenceStore serviceRecord;  // the language and the pending notifications
    Localization localization;
    RecordingAnalytics analytics;
    MemoryRemoteSettings remoteSettings;
    NotificationScheduler notifications;
    RecordingHaptics haptics;
    RecordingShare share;
    RecordingUrlOpener urlOpener;
};

}  // namespace skyrun
