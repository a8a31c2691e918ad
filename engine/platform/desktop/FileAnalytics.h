#pragma once
// Analytics on the desktop: each event appended as one JSON line to a file in the data folder.
// A line is written into a kept buffer and appended with one system call, so logging an event
// in play takes nothing from the heap once the buffer has grown to the longest line.
#include <filesystem>
#include <string>

#include "engine/platform/IAnalytics.h"

namespace skyrun {

class FileAnalytics final : public IAnalytics {
public:
    // Appends to `file` (created when missing), e.g. the data folder's analytics.jsonl.
    explicit FileAnalytics(std::filesystem::path file);

    // Writes {"time": <UTC ISO-8601>, "event": name, "params": {...}}; a failed write warns once.
    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    const std::filesystem::path& File() const { return file_; }

private:
    bool Append() const;

    std::filesystem::path file_;
    std::string line_;
    bool warned_ = false;
};

}  // namespace skyrun
