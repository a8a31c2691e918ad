/*
 * Appends each event, with its own copy of the name, in call order.
 */
#include "engine/platform/fakes/RecordingAnalytics.h"

namespace skyrun {

void RecordingAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    events_.push_back({std::string(name), params});
}

}  // namespace skyrun
