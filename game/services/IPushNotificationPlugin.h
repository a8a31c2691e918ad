#pragma once
// A remote push-notification service (the game's reminders are local notifications instead).
#include <string>

#include "game/common/TimeStamp.h"

namespace skyrun {

class IPushNotificationPlugin {
public:
    virtual ~IPushNotificationPlugin() = default;
    // Schedules `message` for `scheduleTime`.
    virtual void ScheduleNotification(const std::string& message, TimeStamp scheduleTime) = 0;
    // Cancels every scheduled notification.
    virtual void CancelNotifications() = 0;
    // Subscribes to or unsubscribes from pushes.
    virtual void SetSubscription(bool subscription) = 0;
};

}  // namespace skyrun
