#pragma once
// The local notification scheduler: channels, explicit identifiers, replacement by identifier.
#include <chrono>
#include <vector>

#include "engine/platform/Notification.h"

namespace skyrun {

class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    // Registers (or updates) a channel; registering again is harmless.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification`, replacing a pending one with the same id.
    virtual void Send(const Notification& notification) = 0;
    // Drops the pending notification with `id`; an unknown id changes nothing.
    virtual void Cancel(int id) = 0;
    // Pending notifications, soonest first.
    virtual std::vector<Notification> Pending() const = 0;
    // Shows (logs) every notification due at `now`: one-shots are dropped, repeating ones move
    // to their next fire time after `now`. The app calls it regularly while running.
    virtual void DeliverDue(std::chrono::system_clock::time_point now) = 0;
};

}  // namespace skyrun
