#pragma once
// An advertising service for rewarded video; callers ask availability before every show.
#include <functional>

namespace skyrun {

class IAdsPlugin {
public:
    using BoolAction = std::function<void(bool)>;

    virtual ~IAdsPlugin() = default;
    // Shows a banner ad (no game screen asks for one).
    virtual void ShowBanner() = 0;
    // Plays a rewarded video: `startAction` when it starts, then `callback(true)` if it was
    // watched to the end, `callback(false)` otherwise; both on the frame loop.
    virtual void ShowRewardedAds(BoolAction startAction, BoolAction callback) = 0;
    // Opens the service's debug suite.
    virtual void ShowTestingSuite() = 0;
    // True when a rewarded video is loaded and can be shown now.
    virtual bool IsRewardedAdAvailable() = 0;
    // Asks the service to load a rewarded video.
    virtual void requestRewardedAd() = 0;
};

}  // namespace skyrun
