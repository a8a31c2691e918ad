#pragma once
// Analytics on the desktop: each event appended as one JSON line to a file in the data folder.
#include <filesystem>

#include "engine/platform/IAnalytics.h"

namespace skyrun {

class FileAnalytics final : public IAnalytics {
public:
    // Appends to `file` (created when missing), e.g. the data folder's analytics.jsonl.
    explicit FileAnalytics(std::filesystem::path file);

    // Writes {"time": <UTC ISO-8601>, "event": name, "params": {...}}; a failed write warns once.
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace skyrun
