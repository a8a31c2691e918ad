/*
 * Passes two manual test controls on to whichever ads and rating services the registry returns at
 * that moment.
 */
#include "game/services/TestPluginsManager.h"

#include "game/services/PluginManager.h"

namespace skyrun {

void TestPluginsManager::TestRequestRewardedAd() {
    PluginManager::adsPlugin().requestRewardedAd();
}

void TestPluginsManager::TestRating() {
    PluginManager::storeRatingPlugin().RequestStoreReview();
}

}  // namespace skyrun
