/*
 * Holds a moment as one count of universal ticks and works out everything local from it on demand,
 * under the zone rules then in force. ToText and ToBinary write the saved form; Parse and
 * FromBinary read it back. Both FromBinary and FromLocalTime refuse a moment whose local reading
 * falls outside the supported years.
 */
#include "game/common/TimeStamp.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "game/common/WallClock.h"

namespace skyrun {

namespace {
// Bit 63 marks local kind and the low 62 bits hold the ticks. kMaxTicks, about 3.16e18, stays
// below 2^62, about 4.61e18, so every supported count fits.
constexpr std::uint64_t kLocalKindBit = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksWrap = std::int64_t{1} << 62;
constexpr std::uint64_t kTicksMask = static_cast<std::uint64_t>(kTicksWrap) - 1;

// Plain division rounds toward zero, which is wrong before the epoch: -1 tick over 10,000,000
// would give second 0, while the moment lies in second -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Local broken-down time at a universal tick count; false when the C library cannot say.
bool LocalTime(std::int64_t universalTicks, std::tm& out) {
    // The device's zone may have changed since the last call; localtime_r does not re-read it.
    tzset();
    const std::time_t seconds = static_cast<std::time_t>(
        FloorDiv(universalTicks - TimeStamp::kUnixEpochTicks, TimeStamp::kTicksPerSecond));
    return localtime_r(&seconds, &out) != nullptr;
}
}  // namespace

TimeStamp TimeStamp::Now() {
    return FromInstant(WallClock::Now());
}

TimeStamp TimeStamp::FromInstant(std::chrono::system_clock::time_point instant) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // The system clock may be finer than 100 ns; floor drops the rest downward for times before
    // 1970 too.
    const auto sinceEpoch = std::chrono::floor<Ticks>(instant.time_since_epoch());
    return TimeStamp(kUnixEpochTicks + sinceEpoch.count());
}

std::optional<TimeStamp> TimeStamp::FromLocalTime(int year, int month, int day, int hour,
                                                  int minute, int second) {
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;  // let the zone's rules decide whether daylight saving applies
    fields.tm_wday = -1;   // mktime fills it in only on success
    const std::time_t seconds = std::mktime(&fields);
    // The returned -1 cannot serve as the error test, as it is also the valid second just before
    // the Unix epoch.
    if (fields.tm_wday < 0) return std::nullopt;
    const TimeStamp moment(kUnixEpochTicks + static_cast<std::int64_t>(seconds) * kTicksPerSecond);
    const std::int64_t local = moment.LocalTicks();
    if (local < 0 || local > kMaxTicks) return std::nullopt;
    return moment;
}

std::optional<TimeStamp> TimeStamp::FromBinary(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    if ((bits & kLocalKindBit) == 0) return std::nullopt;
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Moments just before year 1 in universal time were wrapped by 2^62 when written.
    if (ticks > kTicksWrap - kTicksPerDay) ticks -= kTicksWrap;
    const TimeStamp moment(ticks);
    const std::int64_t local = moment.LocalTicks();
    if (local < 0 || local > kMaxTicks) return std::nullopt;
    return moment;
}

std::optional<TimeStamp> TimeStamp::Parse(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number: empty text and overflow set the error, and "12x" stops
    // before the end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return FromBinary(value);
}

std::int64_t TimeStamp::ToBinary() const {
    std::int64_t ticks = universalTicks_;
    // Ticks are negative when the local clock is already in year 1 but universal time is not:
    // 01:00 on the first day at offset +3 h is -72,000,000,000. Adding 2^62 puts the count within
    // a day of 2^62, where FromBinary recognises it.
    if (ticks < 0) ticks += kTicksWrap;
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKindBit;
    return static_cast<std::int64_t>(bits);
}

std::string TimeStamp::ToText() const {
    return std::to_string(ToBinary());
}

std::chrono::seconds TimeStamp::LocalOffset() const {
    std::tm local{};
    // When the C library gives no local time, local readings equal universal ones.
    if (!LocalTime(universalTicks_, local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::int64_t TimeStamp::LocalTicks() const {
    return universalTicks_ + LocalOffset().count() * kTicksPerSecond;
}

std::chrono::year_month_day TimeStamp::LocalDate() const {
    // The local ticks already carry the zone's offset, so the date is plain day arithmetic.
    const std::int64_t localDays = FloorDiv(LocalTicks() - kUnixEpochTicks, kTicksPerDay);
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(localDays)));
}

TimeStamp TimeStamp::AddSeconds(double seconds) const {
    return TimeStamp(universalTicks_ +
                     static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)));
}

double TimeStamp::SecondsSince(TimeStamp earlier) const {
    // Subtracting as integers first keeps the result exact for short spans; present-day tick
    // counts are too large for a double to hold to the tick.
    return static_cast<double>(universalTicks_ - earlier.universalTicks_) /
           static_cast<double>(kTicksPerSecond);
}

int TimeStamp::CalendarDaysSince(TimeStamp earlier) const {
    // Dates are compared, not elapsed time: 23:59 to 00:01 counts 1, and 00:01 to 23:59 on one day
    // counts 0.
    const auto days =
        std::chrono::sys_days(LocalDate()) - std::chrono::sys_days(earlier.LocalDate());
    return static_cast<int>(days.count());
}

}  // namespace skyrun
