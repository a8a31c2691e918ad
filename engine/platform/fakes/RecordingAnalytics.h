#pragma once
// Analytics that only remembers the events: the default and the test fake.
#include <vector>

#include "engine/platform/IAnalytics.h"

namespace skyrun {

class RecordingAnalytics final : public IAnalytics {
public:
    void LogEvent(std::string_view name, const AnalyticsParams& params = {}) override;

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace skyrun
