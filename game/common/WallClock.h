#pragma once
// The calendar clock that saved time stamps are taken from; tests replace it to step through days.
#include <chrono>
#include <functional>

namespace skyrun {

class WallClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    // The current universal instant.
    static std::chrono::system_clock::time_point Now();
    // Reads the time from `source`; an empty source restores the system clock.
    static void SetSource(Source source);

private:
    static Source& source();
};

}  // namespace skyrun
