/*
 * Sends each line through one write path to an optional capture vector and to stderr. The sink and
 * the quiet flag are shared by the whole program and are not locked.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace skyrun {

namespace {
// Borrowed: the vector must stay alive for as long as it is the sink.
std::vector<LogLine>* g_sink = nullptr;
bool g_quiet = false;
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::SetCapture(std::vector<LogLine>* sink) { g_sink = sink; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

void Log::Write(LogLevel level, std::string_view text) {
    if (g_sink) g_sink->push_back({level, std::string(text)});
    if (g_quiet) return;
    const char* prefix = level == LogLevel::Warning ? "warning: " : "";
    // The precision bounds the read, since a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() { Log::SetCapture(&lines_); }
// Leaves no sink set, whatever was there before.
LogCapture::~LogCapture() { Log::SetCapture(nullptr); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::CountWarnings(std::string_view fragment) const {
    int count = 0;
    for (const auto& line : lines_)
        if (line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

}  // namespace skyrun
