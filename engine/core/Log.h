#pragma once
// The debug log: plain lines and warnings to stderr, optionally captured for tests.
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

enum class LogLevel { Info, Warning };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    // Writes a plain line.
    static void Info(std::string_view text);
    // Writes a warning line (prefixed "warning: " on stderr).
    static void Warning(std::string_view text);
    // Lines also go to `sink` while it is set; nullptr stops capturing.
    static void SetCapture(std::vector<LogLine>* sink);
    // Silences stderr output (lines still reach a capture sink).
    static void SetQuiet(bool quiet);

private:
    static void Write(LogLevel level, std::string_view text);
};

// Captures every log line for its lifetime; tests read what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    // Number of warnings that contain `fragment` (all warnings when empty).
    int CountWarnings(std::string_view fragment = {}) const;

private:
    std::vector<LogLine> lines_;
};

}  // namespace skyrun
