// Remote settings arrive from a server the game does not control: any file gives settings
// whose every kept value is the whole number the JSON holds under that key.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/desktop/FileRemoteSettings.h"

namespace {
// The reader takes a path, so each input goes through one file of this process.
const std::filesystem::path& InputFile() {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("skyrun-remote-settings-fuzz-" + std::to_string(getpid()) + ".json");
    return file;
}
}  // namespace

// Every damaged input is warned about; printing millions of warnings would be the whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skyrun::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrun;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(InputFile(), std::ios::binary | std::ios::trunc) << text;
    const FileRemoteSettings settings(InputFile());
    if (settings.Values().empty()) return 0;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) std::abort();
    for (const auto& [key, value] : settings.Values()) {
        const auto found = parsed.find(key);
        if (found == parsed.end() || *found != value) std::abort();
    }
    return 0;
}
