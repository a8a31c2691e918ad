/*
 * Gives out the time from one shared, replaceable function, or from the system clock while that
 * function is empty.
 */
#include "game/common/WallClock.h"

#include <utility>

namespace skyrun {

// Built on first use, so a call during static initialisation still finds a constructed source.
WallClock::Source& WallClock::source() {
    static Source current;
    return current;
}

std::chrono::system_clock::time_point WallClock::Now() {
    const Source& current = source();
    return current ? current() : std::chrono::system_clock::now();
}

void WallClock::SetSource(Source source) {
    WallClock::source() = std::move(source);
}

}  // namespace skyrun
