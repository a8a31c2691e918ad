/*
 * Turns down each intent with false and logs its action and package, so the refusal can be traced.
 */
#include "engine/platform/desktop/DesktopActivityStarter.h"

#include "engine/core/Log.h"

namespace skyrun {

bool DesktopActivityStarter::StartActivity(const AndroidIntent& intent) {
    Log::Warning("No Android activity on this device for " + intent.action + " to " +
                 intent.package);
    return false;
}

}  // namespace skyrun
