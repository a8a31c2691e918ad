#pragma once
// Developer controls that poke the installed services directly, to check a build's services
// by hand.
#include "engine/scene/Component.h"

namespace skyrun {

class TestPluginsManager : public Component {
public:
    // Asks the ads service to load a rewarded video.
    void TestRequestRewardedAd();
    // Asks the rating service for the store's review.
    void TestRating();
    // Placeholders kept for the panel's other test controls; they test nothing yet.
    void TestShowRewardedAd() {}
    void PresentLocalNotification() {}
    void ScheduleLocanNotificationLater() {}
    void RegisterNotifications() {}
    void UnRegisterNotifications() {}
};

}  // namespace skyrun
