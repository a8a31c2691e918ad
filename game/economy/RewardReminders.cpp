/*
 * Schedules and cancels the spinner and daily-reward reminders through the platform's notification
 * scheduler. Both kinds go through Send, which registers the channel, translates the text and
 * converts the fire time; a fixed id per kind lets the cancel methods name the pending one without
 * stored state.
 */
#include "game/economy/RewardReminders.h"

#include <chrono>
#include <string>

#include "engine/platform/Notification.h"
#include "engine/platform/Platform.h"

namespace skyrun {

namespace {

constexpr const char* kChannel = "rewards";

// Ticks are 100 ns units, and the Unix epoch's own tick count is subtracted first: 10,000,000
// ticks past it give an instant one second after 1970 began.
std::chrono::system_clock::time_point InstantOf(TimeStamp moment) {
    const std::int64_t sinceEpoch = moment.UniversalTicks() - TimeStamp::kUnixEpochTicks;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(sinceEpoch)));
}

void Send(int id, const char* textKey, TimeStamp fireDate) {
    INotificationScheduler& scheduler = Platform::Notifications();
    ILocalization& phrases = Platform::Localization();
    NotificationChannel channel;
    channel.id = kChannel;
    channel.name = "Rewards";
    // The channel is registered on every send, before the reminder that names it, so no separate
    // set-up call is needed.
    scheduler.RegisterChannel(channel);
    Notification reminder;
    reminder.id = id;
    reminder.title = "Gorvik: Skyrun";
    reminder.text = phrases.Translate(textKey);
    reminder.channelId = kChannel;
    reminder.fireTime = InstantOf(fireDate);
    scheduler.Send(reminder);
}

}  // namespace

void RewardReminders::GenerateSpinnerNotification(TimeStamp fireDate) {
    Send(kSpinnerId, "Notifications/Spinner/Spinner Notification 1", fireDate);
}

void RewardReminders::CancelSpinnerNotification() {
    Platform::Notifications().Cancel(kSpinnerId);
}

void RewardReminders::GenerateDailyRewardNotification() {
    Send(kDailyRewardId, "Notifications/Daily Reward",
         TimeStamp::Now().AddSeconds(kDailyRewardDelaySeconds));
}

void RewardReminders::CancelDailyRewardNotification() {
    Platform::Notifications().Cancel(kDailyRewardId);
}

RewardReminders& RewardReminders::Default() {
    static RewardReminders reminders;
    return reminders;
}

}  // namespace skyrun
