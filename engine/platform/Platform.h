#pragma once
// Where game code finds the platform services; the app installs real ones, tests install fakes.
#include "engine/platform/IPreferenceStore.h"

namespace skyrun {

class Platform {
public:
    // The preference store; an in-memory store until the app installs one.
    static IPreferenceStore& Prefs();
    // Installs `store` (not owned; nullptr restores the in-memory default).
    static void SetPrefs(IPreferenceStore* store);
};

}  // namespace skyrun
