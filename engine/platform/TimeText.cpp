/*
 * Turns a time into text by way of its calendar fields in the chosen zone; a result over 63
 * characters comes out empty.
 */
#include "engine/platform/TimeText.h"

namespace skyrun {

std::string FormatTime(std::time_t seconds, const char* format, TimeZone zone) {
    std::tm parts{};
    if (zone == TimeZone::Utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, length);
}

}  // namespace skyrun
