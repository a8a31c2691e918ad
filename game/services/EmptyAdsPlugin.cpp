/*
 * Answers requests with a log line and no action, so callers can use the service without testing
 * whether one exists.
 */
#include "game/services/EmptyAdsPlugin.h"

#include "engine/core/Log.h"

namespace skyrun {

EmptyAdsPlugin::EmptyAdsPlugin() {
    Log::Info("Empty Ads plugin created");
}

void EmptyAdsPlugin::ShowBanner() {
    Log::Info("Empty Ads plugin Does Not support banner ads.");
}

// Both actions are dropped, so a caller waiting for either would wait forever.
void EmptyAdsPlugin::ShowRewardedAds(BoolAction, BoolAction) {
    Log::Info("Empty Ads plugin Does Not support Rewarded Ads.");
}

void EmptyAdsPlugin::ShowRewardedAds(BoolAction) {
    Log::Info("Empty Ads plugin show rewarded ad");
}

void EmptyAdsPlugin::ShowTestingSuite() {
    Log::Info("Empty SDK doesn't have testing suite.");
}

bool EmptyAdsPlugin::IsRewardedAdAvailable() {
    // Setting this public field changes the answer but still plays nothing.
    return isRewardedAdAvailable;
}

void EmptyAdsPlugin::requestRewardedAd() {
    Log::Info("Empty Ads plugin rewarded request");
}

}  // namespace skyrun
