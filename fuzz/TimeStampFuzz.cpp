// The stored time-stamp text sits in saved data a player can edit: any text either names a
// moment that writes back to the same value, or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/common/TimeStamp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto stamp = TimeStamp::Parse(text);
    if (!stamp) return 0;
    const auto again = TimeStamp::Parse(stamp->ToText());
    if (!again || *again != *stamp) std::abort();
    // Every calendar query on a moment the reader accepted must work.
    (void)stamp->LocalDate();
    (void)stamp->AddSeconds(86400.0).CalendarDaysSince(*stamp);
    return 0;
}
