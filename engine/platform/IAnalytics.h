#pragma once
// The analytics sink: custom events with string-keyed text or integer parameters.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skyrun {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
// In the order given, e.g. {{"level", 3}, {"result", "won"}}.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Records the event; never fails into the caller.
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace skyrun
