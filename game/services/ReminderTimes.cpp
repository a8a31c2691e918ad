/*
 * Does the date arithmetic for the reminders: DaysLaterAt picks a moment on the local calendar,
 * and InstantOf converts it to the system clock's type.
 */
#include "game/services/ReminderTimes.h"

#include <optional>

namespace skyrun {

TimeStamp ReminderTimes::DaysLaterAt(TimeStamp from, int days, int hour, int minute,
                                     int second) {
    // From 30 January with days = 3, the day passed on is 33, which comes out as 2 February.
    const std::chrono::year_month_day date = from.LocalDate();
    // The C calendar rolls a day past the month's end into the next month and year.
    const std::optional<TimeStamp> moment = TimeStamp::FromLocalTime(
        static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())) + days, hour, minute, second);
    return moment.value_or(from);
}

std::chrono::system_clock::time_point ReminderTimes::InstantOf(TimeStamp moment) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeStamp::kTicksPerSecond>>;
    // Subtracting moves the zero point to the Unix epoch, which system_clock counts from.
    const Ticks sinceEpoch(moment.UniversalTicks() - TimeStamp::kUnixEpochTicks);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

}  // namespace skyrun
