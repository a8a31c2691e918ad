#pragma once
// The remote push service's connection. No push service is wired in yet, so scheduling and
// subscriptions do nothing; the registry keeps the empty service in the push slot.
#include "game/services/IPushNotificationPlugin.h"

namespace skyrun {

class RemotePushPlugin final : public IPushNotificationPlugin {
public:
    void ScheduleNotification(const std::string&, TimeStamp) override {}
    void CancelNotifications() override {}
    void SetSubscription(bool) override {}
    // Would ask the player to allow pushes.
    void PromptForUserResponse() {}
    // The service's answer to that prompt, logged.
    void OnPromptAnswered(bool accepted);
};

}  // namespace skyrun
