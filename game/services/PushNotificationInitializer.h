#pragma once
// Brings the player back with local reminders: sets up the notification channel, schedules the
// first batch on the first launch (four weekly login reminders, the daily reward and the
// spinner), and lets the daily reward and the spinner replace or cancel their own reminder.
#include <string>

#include "engine/platform/Notification.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/common/TimeStamp.h"

namespace skyrun {

class PushNotificationInitializer : public Component {
public:
    // Login reminders take 1001 to 1004.
    static constexpr int NOTIFICATION_TYPE_DAILY_LOGIN = 1001;
    static constexpr int NOTIFICATION_TYPE_DAILY_REWARD = 2001;
    static constexpr int NOTIFICATION_TYPE_SPINNER = 3001;
    static constexpr int NOTIFICATION_TYPE_TEST = 1111;
    static constexpr int kLoginReminderCount = 4;
    static constexpr float kSetUpDelaySeconds = 1.5f;
    static constexpr const char* kProductName = "Gorvik: Skyrun";
    static constexpr const char* kSmallIcon = "gorvik_notification_small";
    static constexpr const char* kLargeIcon = "gorvik_notification_large";

    // The one channel every reminder is shown on.
    static const NotificationChannel& notificationChannel();

    // Scene-configured: how long after the first launch the spinner is ready again.
    int spinnerWaitSeconds = 3 * 60 * 60;

    // Starts the set-up 1.5 s (game time) from now.
    void InitializePushNotification();
    // The set-up itself: the channel always; the first time in this process also the batch
    // (all of it on a first launch, the login reminders again on later ones, since a reboot
    // of the device may have dropped them).
    void SetUpNotifications();

    // The daily reward reminder: 16:30 on the next calendar day.
    static void GenerateDailyRewardNotification();
    // The spinner reminder at `fireDate`, one of three texts at random.
    static void GenerateSpinnerNotification(TimeStamp fireDate);
    // Drops the pending reminder with `notificationID`.
    static void CancelNotificationsOfType(int notificationID);
    // Reminders are cancelled by number only.
    static void CancelNotificationsOfType(const std::string&) {}
    // A reminder 10 s from now for checking the device's notifications.
    static void GenerateTestNotification();

private:
    Routine SetUpAfterDelay();
    void ScheduleFirstBatch(TimeStamp now);
    static void ScheduleLoginReminders(TimeStamp now);
    static bool FirstBatchPending();
    static void Send(int id, const std::string& text, TimeStamp fireTime, bool weekly = false);
};

}  // namespace skyrun
