#include "game/services/DemoAdsPlugin.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/services/DemoAdPanel.h"

namespace skyrun {

void DemoAdsPlugin::ShowBanner() {
    Log::Info("Demo Ads plugin Does Not support banner ads.");
}

void DemoAdsPlugin::ShowRewardedAds(BoolAction startAction, BoolAction callback) {
    if (!World::CurrentOrNull()) {
        // Nowhere to show it: report a video that did not play, so the caller restores itself.
        if (callback) callback(false);
        return;
    }
    Log::Info("Demo Ads plugin show rewarded ad");
    DemoAdPanel::Show(std::move(startAction), std::move(callback));
}

void DemoAdsPlugin::ShowTestingSuite() {
    Log::Info("Demo Ads plugin has no testing suite.");
}

void DemoAdsPlugin::requestRewardedAd() {
    Log::Info("Demo Ads plugin rewarded request");
}

}  // namespace skyrun
