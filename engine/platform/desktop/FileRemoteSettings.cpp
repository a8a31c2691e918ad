#include "engine/platform/desktop/FileRemoteSettings.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace skyrun {

namespace {
// Far above any real settings file, far below what would hurt to read.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
// The settings are one flat object; a little nesting inside a value is tolerated and reported.
constexpr int kMaxNesting = 16;
constexpr std::size_t kMaxQuoted = 40;

// The deepest nesting of arrays and objects in `text`, counted by hand (strings skipped), so a
// hostile file is refused before any recursive code sees it.
int Nesting(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// At most a short prefix of untrusted text, so one bad value cannot flood the log.
std::string Quote(const std::string& text) {
    if (text.size() <= kMaxQuoted) return text;
    return text.substr(0, kMaxQuoted) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Why `file` is not read, or empty when it may be: only a regular file of a sane size, so a
// device such as /dev/zero or a folder never reaches the reader.
std::string RefusalOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return "it is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return "its size cannot be read: " + error.message();
    if (size > kMaxFileBytes)
        return "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return {};
}

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()};
    if (!value.is_number_integer()) return false;
    auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}
}  // namespace

FileRemoteSettings::FileRemoteSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        Log::Info("no remote settings at " + file.string() + "; using the built-in values");
        return;
    }
    if (const std::string refusal = RefusalOf(file); !refusal.empty()) {
        Log::Warning("remote settings " + file.string() + " are not read: " + refusal +
                     "; using the built-in values");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    // The size was checked, but the file may grow meanwhile: read no more than the limit.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        Log::Warning("remote settings " + file.string() +
                     " grew past the size limit while read; using the built-in values");
        return;
    }
    Read(file, text);
}

void FileRemoteSettings::Read(const std::filesystem::path& file, const std::string& text) {
    if (Nesting(text) > kMaxNesting) {
        Log::Warning("remote settings " + file.string() + " are nested deeper than " +
                     std::to_string(kMaxNesting) + " levels; using the built-in values");
        return;
    }
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("remote settings " + file.string() +
                     " are not a JSON object; using the built-in values");
        return;
    }
    try {
        for (const auto& [key, value] : root.items()) {
            if (FitsInt(value)) {
                values_.emplace(key, value.get<int>());
                continue;
            }
            Log::Warning("remote setting '" + Quote(key) + "' in " + file.string() +
                         " is not a whole number: " +
                         Quote(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
                         "; using the built-in value");
        }
    } catch (const nlohmann::json::exception& bad) {
        values_.clear();
        Log::Warning("remote settings " + file.string() + " are not readable (" + bad.what() +
                     "); using the built-in values");
    }
}

int FileRemoteSettings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace skyrun
