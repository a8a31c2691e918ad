/*
 * Schedules the local reminders through the platform's notification scheduler. The delayed set-up
 * registers the channel, then picks by the saved status flag between the whole first batch and the
 * login reminders alone. Every reminder is built in Send, which turns calendar times into
 * instants, and its fixed id is what later cancels or checks it. A session flag limits scheduling
 * to once per process, and the saved flag is set only after the batch is seen pending.
 */
#include "game/services/PushNotificationInitializer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TimeText.h"
#include "game/save/DataStorage.h"
#include "game/services/ReminderTimes.h"
#include "game/session/GameSession.h"

namespace skyrun {

namespace {
constexpr auto kWeek = std::chrono::hours(24 * 7);

std::string Translate(const std::string& key) {
    return Platform::Localization().Translate(key);
}

std::string LocalText(TimeStamp moment) {
    const auto instant = ReminderTimes::InstantOf(moment);
    return FormatTime(std::chrono::system_clock::to_time_t(instant), "%Y-%m-%d %H:%M:%S",
                      TimeZone::Local);
}
}  // namespace

const NotificationChannel& PushNotificationInitializer::notificationChannel() {
    static const NotificationChannel channel{"channel_id", "Default Channel",
                                             NotificationImportance::High,
                                             "Generic notifications"};
    return channel;
}

void PushNotificationInitializer::InitializePushNotification() {
    StartRoutine(SetUpAfterDelay());
}

Routine PushNotificationInitializer::SetUpAfterDelay() {
    co_await Seconds{kSetUpDelaySeconds};
    SetUpNotifications();
}

void PushNotificationInitializer::SetUpNotifications() {
    Log::Info("Init push notifications");
    // Stands before the session check, so the channel is registered on every call and exists
    // before any reminder names it.
    Platform::Notifications().RegisterChannel(notificationChannel());
    if (Session().remindersSetUp) return;
    // Set before the scheduling and not cleared on failure, so a failed batch is not tried again
    // within this process.
    Session().remindersSetUp = true;
    const TimeStamp now = TimeStamp::Now();
    const bool scheduledBefore = Saved().LoadNotificationStatus();
    if (scheduledBefore) {
        ScheduleLoginReminders(now);
        return;
    }
    ScheduleFirstBatch(now);
}

void PushNotificationInitializer::ScheduleFirstBatch(TimeStamp now) {
    ScheduleLoginReminders(now);
    GenerateDailyRewardNotification();
    // With the default wait of 10800 s, a first launch at 10:00 puts this reminder at 13:00.
    GenerateSpinnerNotification(now.AddSeconds(spinnerWaitSeconds));
    // Saved only once the scheduler really holds the batch, so a failed first try is
    // repeated at the next launch.
    if (!FirstBatchPending()) {
        Log::Warning("The first reminders could not be scheduled; trying again next launch");
        return;
    }
    Saved().SaveNotificationStatus(true);
}

void PushNotificationInitializer::ScheduleLoginReminders(TimeStamp now) {
    for (int index = 0; index < kLoginReminderCount; ++index) {
        const std::string text =
            Translate("Notifications/Daily Login/Day " + std::to_string(index + 1));
        // Days 1, 3, 5 and 7 after today at 18:45.
        const TimeStamp fire = ReminderTimes::DaysLaterAt(now, 2 * index + 1, 18, 45, 0);
        // Index 0 to 3 gives ids 1001 to 1004 on days 1, 3, 5 and 7. Each repeats weekly, so the
        // first comes round again on day 8, the second on day 10.
        Send(NOTIFICATION_TYPE_DAILY_LOGIN + index, text, fire, true);
        Log::Info(LocalText(fire) + " : " + text);
    }
}

bool PushNotificationInitializer::FirstBatchPending() {
    std::vector<int> wanted{NOTIFICATION_TYPE_DAILY_REWARD, NOTIFICATION_TYPE_SPINNER};
    for (int index = 0; index < kLoginReminderCount; ++index)
        wanted.push_back(NOTIFICATION_TYPE_DAILY_LOGIN + index);
    const std::vector<Notification> pending = Platform::Notifications().Pending();
    // Every one of the six ids must be in the scheduler's list; a single missing one makes the
    // batch count as failed. Only ids are compared, not texts or times.
    return std::all_of(wanted.begin(), wanted.end(), [&pending](int id) {
        return std::any_of(pending.begin(), pending.end(),
                           [id](const Notification& n) { return n.id == id; });
    });
}

void PushNotificationInitializer::GenerateDailyRewardNotification() {
    // Counts calendar days, not 24-hour spans: called on Monday at 23:50, it fires on Tuesday at
    // 16:30, less than 17 hours later.
    const TimeStamp fire = ReminderTimes::DaysLaterAt(TimeStamp::Now(), 1, 16, 30, 0);
    Send(NOTIFICATION_TYPE_DAILY_REWARD, Translate("Notifications/Daily Reward"), fire);
}

void PushNotificationInitializer::GenerateSpinnerNotification(TimeStamp fireDate) {
    const int n = Random::RandInt(1, 4);
    Send(NOTIFICATION_TYPE_SPINNER,
         Translate("Notifications/Spinner/Spinner Notification " + std::to_string(n)), fireDate);
}

void PushNotificationInitializer::CancelNotificationsOfType(int notificationID) {
    // Matches one exact id: passing NOTIFICATION_TYPE_DAILY_LOGIN drops 1001 and leaves 1002 to
    // 1004 pending.
    Platform::Notifications().Cancel(notificationID);
}

void PushNotificationInitializer::GenerateTestNotification() {
    Log::Info("Testing local notification...");
    Send(NOTIFICATION_TYPE_TEST, "SomeText", TimeStamp::Now().AddSeconds(10));
}

void PushNotificationInitializer::Send(int id, const std::string& text, TimeStamp fireTime,
                                       bool weekly) {
    Notification notification;
    notification.id = id;
    notification.title = kProductName;
    notification.text = text;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    notification.channelId = notificationChannel().id;
    notification.fireTime = ReminderTimes::InstantOf(fireTime);
    // Set for the login reminders only; the others keep the default interval of Notification. The
    // week becomes 604800 s.
    if (weekly) notification.repeatInterval = std::chrono::duration_cast<std::chrono::seconds>(kWeek);
    Platform::Notifications().Send(notification);
}

}  // namespace skyrun
