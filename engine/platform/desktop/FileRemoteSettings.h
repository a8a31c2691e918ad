#pragma once
// Remote settings read once from a JSON file: {"FreeCoinsByVideo": 150, ...}.
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/IRemoteSettings.h"

namespace skyrun {

class FileRemoteSettings final : public IRemoteSettings {
public:
    // A missing file gives every default; a malformed one, one that is not a regular file, is
    // over 1 MiB or nests deeper than a flat settings file would gives every default and one
    // warning; a value that is not a 32-bit integer is skipped with a warning quoting its start.
    explicit FileRemoteSettings(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue) const override;

    const std::map<std::string, int, std::less<>>& Values() const { return values_; }

private:
    void Read(const std::filesystem::path& file, const std::string& text);

    std::map<std::string, int, std::less<>> values_;
};

}  // namespace skyrun
