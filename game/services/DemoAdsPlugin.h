#pragma once
// A desktop stand-in for a rewarded-video service: a video is always ready, and showing one
// puts up a 3 s countdown panel that reports watched, or skipped when closed early.
#include "game/services/IAdsPlugin.h"

namespace skyrun {

class DemoAdsPlugin final : public IAdsPlugin {
public:
    void ShowBanner() override;
    void ShowRewardedAds(BoolAction startAction, BoolAction callback) override;
    void ShowTestingSuite() override;
    bool IsRewardedAdAvailable() override { return true; }
    void requestRewardedAd() override;
};

}  // namespace skyrun
