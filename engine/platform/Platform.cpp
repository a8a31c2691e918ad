#include "engine/platform/Platform.h"

#include "engine/platform/MemoryPreferenceStore.h"

namespace skyrun {

namespace {
MemoryPreferenceStore& DefaultPrefs() {
    static MemoryPreferenceStore store;
    return store;
}
IPreferenceStore* g_prefs = nullptr;
}  // namespace

IPreferenceStore& Platform::Prefs() { return g_prefs ? *g_prefs : DefaultPrefs(); }
void Platform::SetPrefs(IPreferenceStore* store) { g_prefs = store; }

}  // namespace skyrun
