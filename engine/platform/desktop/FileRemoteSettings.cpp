#include "engine/platform/desktop/FileRemoteSettings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
}  // namespace

FileRemoteSettings::FileRemoteSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Info("no remote settings at " + file.string() + "; using the built-in values");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Read(file, text.str());
}

void FileRemoteSettings::Read(const std::filesystem::path& file, const std::string& text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("remote settings " + file.string() +
                     " are not a JSON object; using the built-in values");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (FitsInt(value)) {
            values_.emplace(key, value.get<int>());
            continue;
        }
        Log::Warning("remote setting '" + key + "' in " + file.string() +
                     " is not a whole number: " + value.dump() + "; using the built-in value");
    }
}

int FileRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace skyrun
