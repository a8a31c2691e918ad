/*
 * Forwards a developer request to the current ads plugin on two stores and ignores it on others.
 */
#include "game/services/AdsManager.h"

#include "game/services/PluginManager.h"

namespace skyrun {

void AdsManager::showAdsSuite() {
    const TargetAppstore store = PluginManager::targetAppStore;
    if (store == TargetAppstore::Appstore || store == TargetAppstore::GooglePlay)
        PluginManager::adsPlugin().ShowTestingSuite();
}

}  // namespace skyrun
