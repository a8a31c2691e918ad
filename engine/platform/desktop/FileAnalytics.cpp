#include "engine/platform/desktop/FileAnalytics.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/TimeText.h"

namespace skyrun {

namespace {
nlohmann::ordered_json ToJson(const AnalyticsParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
    for (const auto& entry : params)
        std::visit([&](const auto& v) { object[entry.first] = v; }, entry.second);
    return object;
}
}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
    nlohmann::ordered_json line;
    line["time"] = FormatTime(std::time(nullptr), "%Y-%m-%dT%H:%M:%SZ", TimeZone::Utc);
    line["event"] = name;
    line["params"] = ToJson(params);
    // Text that is not valid UTF-8 is replaced rather than losing the whole event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (out || warned_) return;
    warned_ = true;
    Log::Warning("cannot write analytics events to " + file_.string());
}

}  // namespace skyrun
