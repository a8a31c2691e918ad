#pragma once
// A moment kept in the saved data: a universal instant at 100 ns resolution, stored as the
// decimal text of a signed 64-bit binary date-time of local kind and read back under the
// device's current time-zone rules.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyrun {

class TimeStamp {
public:
    // Ticks are 100 ns steps since 0001-01-01 00:00:00 of the proleptic Gregorian calendar.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The wall clock's current moment.
    static TimeStamp Now();
    // The moment of a universal instant.
    static TimeStamp FromInstant(std::chrono::system_clock::time_point instant);
    // The moment at which the local clock reads the given date and time (a reading skipped
    // by daylight saving moves on by the skipped hour); nothing when it names no valid moment.
    static std::optional<TimeStamp> FromLocalTime(int year, int month, int day, int hour,
                                                  int minute, int second);
    // The moment a stored binary date-time names; nothing unless it is of local kind and the
    // local time it gives lies within year 1 to 9999.
    static std::optional<TimeStamp> FromBinary(std::int64_t value);
    // The moment stored text names; nothing when the text is not a decimal 64-bit local stamp.
    static std::optional<TimeStamp> Parse(std::string_view text);

    // The binary date-time of local kind: the universal ticks with bit 63 set.
    std::int64_t ToBinary() const;
    // The decimal text of ToBinary(), as the saved data keeps it.
    std::string ToText() const;

    std::int64_t UniversalTicks() const { return universalTicks_; }
    // Ticks of the local clock reading at this moment.
    std::int64_t LocalTicks() const;
    // Offset of local time from universal time in force at this moment.
    std::chrono::seconds LocalOffset() const;
    // The local calendar date at this moment.
    std::chrono::year_month_day LocalDate() const;

    // This moment moved by `seconds` of real time.
    TimeStamp AddSeconds(double seconds) const;
    // Real seconds from `earlier` to this moment (negative when `earlier` is later).
    double SecondsSince(TimeStamp earlier) const;
    // Local calendar dates from `earlier`'s to this moment's (31 December to 1 January is 1).
    int CalendarDaysSince(TimeStamp earlier) const;

    auto operator<=>(const TimeStamp&) const = default;

private:
    explicit TimeStamp(std::int64_t universalTicks) : universalTicks_(universalTicks) {}

    std::int64_t universalTicks_ = 0;
};

}  // namespace skyrun
