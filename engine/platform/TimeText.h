#pragma once
// Wall-clock times as text, for log lines, file names and saved records.
#include <ctime>
#include <string>

namespace skyrun {

enum class TimeZone { Local, Utc };

// `seconds` written with the strftime `format` in the device's zone or in UTC.
std::string FormatTime(std::time_t seconds, const char* format, TimeZone zone);

}  // namespace skyrun
