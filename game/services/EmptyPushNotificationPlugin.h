#pragma once
// The push service of builds without one: scheduling and subscriptions do nothing.
#include "game/services/IPushNotificationPlugin.h"

namespace skyrun {

class EmptyPushNotificationPlugin final : public IPushNotificationPlugin {
public:
    void ScheduleNotification(const std::string&, TimeStamp) override {}
    void CancelNotifications() override {}
    void SetSubscription(bool) override {}
};

}  // namespace skyrun
