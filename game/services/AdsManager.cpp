/*
 * Checks the session's store before asking PluginManager for the ads plugin, so other stores never
 * reach the plugin here.
 */
#include "game/services/AdsManager.h"

#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

void AdsManager::showAdsSuite() {
    const TargetAppstore store = Session().targetAppStore;
    if (store == TargetAppstore::Appstore || store == TargetAppstore::GooglePlay)
        PluginManager::adsPlugin().ShowTestingSuite();
}

}  // namespace skyrun
