#pragma once
// The advertising service of builds without one: no video is ever available and nothing plays.
#include <string>

#include "game/services/IAdsPlugin.h"

namespace skyrun {

class EmptyAdsPlugin final : public IAdsPlugin {
public:
    EmptyAdsPlugin();

    void ShowBanner() override;
    // Never plays and never calls either action.
    void ShowRewardedAds(BoolAction startAction, BoolAction callback) override;
    // Never plays and never calls back.
    void ShowRewardedAds(BoolAction callback);
    void ShowTestingSuite() override;
    bool IsRewardedAdAvailable() override;
    void requestRewardedAd() override;

    // The ad placement; there is none.
    std::string rewardedZoneID;
    bool isRewardedAdAvailable = false;
};

}  // namespace skyrun
