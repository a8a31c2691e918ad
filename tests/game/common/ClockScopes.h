#pragma once
// Test scopes for the calendar: a settable device time zone and a settable wall clock, both
// restored when the scope ends.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/common/WallClock.h"

namespace skyrun::test {

// Switches the process's time-zone rules (TZ) for the scope's lifetime.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        Set(zone);
    }
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Moves the device to another zone, as a traveller's phone does.
    static void Set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

// Makes WallClock::Now() read `now`, which the test moves at will.
class ScopedWallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit ScopedWallClock(TimePoint start) : now_(start) {
        WallClock::SetSource([this] { return now_; });
    }
    ~ScopedWallClock() { WallClock::SetSource({}); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

    void Set(TimePoint now) { now_ = now; }
    void Advance(std::chrono::seconds seconds) { now_ += seconds; }
    TimePoint now() const { return now_; }

private:
    TimePoint now_;
};

// A universal instant from calendar fields.
inline std::chrono::system_clock::time_point Utc(int year, unsigned month, unsigned day,
                                                 int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date =
        year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    return date + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace skyrun::test
