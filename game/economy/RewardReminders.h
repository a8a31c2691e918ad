#pragma once
// The reminders the spinner and the daily reward leave for the player: one pending spinner
// reminder and one pending daily-reward reminder at most, each replaced when set again.
#include "engine/core/ServiceSlot.h"
#include "game/common/TimeStamp.h"

namespace skyrun {

class RewardReminders {
public:
    static constexpr int kDailyRewardId = 101;
    static constexpr int kSpinnerId = 102;
    static constexpr int kDailyRewardDelaySeconds = 24 * 60 * 60;

    virtual ~RewardReminders() = default;
    // Reminds the player at `fireDate` that the spinner is ready.
    virtual void GenerateSpinnerNotification(TimeStamp fireDate);
    virtual void CancelSpinnerNotification();
    // Reminds the player a day from now that the next daily reward waits.
    virtual void GenerateDailyRewardNotification();
    virtual void CancelDailyRewardNotification();

    // The installed reminders, else these defaults on the platform's scheduler.
    static RewardReminders& Current() { return slot_.Get(); }
    static void Install(RewardReminders* reminders) { slot_.Set(reminders); }

private:
    static RewardReminders& Default();
    static inline ServiceSlot<RewardReminders> slot_{&RewardReminders::Default};
};

}  // namespace skyrun
