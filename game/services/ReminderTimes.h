#pragma once
// Fire times of the reminders, reckoned on the device's local calendar: "in n days at 18:45"
// keeps its wall-clock reading across a daylight-saving change, where adding 24-hour steps
// would land an hour off.
#include <chrono>

#include "game/common/TimeStamp.h"

namespace skyrun {

class ReminderTimes {
public:
    // The moment `days` calendar days after `from`'s local date at the given local time (a
    // reading skipped by daylight saving moves on by the skipped hour); `from` itself when the
    // calendar cannot name that day.
    static TimeStamp DaysLaterAt(TimeStamp from, int days, int hour, int minute, int second);
    // The universal instant of `moment`, as the notification scheduler takes it.
    static std::chrono::system_clock::time_point InstantOf(TimeStamp moment);
};

}  // namespace skyrun
