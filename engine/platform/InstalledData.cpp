#include "engine/platform/InstalledData.h"

#include <system_error>

namespace skyrun {

std::vector<std::filesystem::path> InstalledData::SearchOrder(
    const std::filesystem::path& programDir, const char* folder,
    const std::filesystem::path& buildDefault) {
    std::vector<std::filesystem::path> order;
    // The build sets where the data lies relative to the program's folder, so a tree moved
    // anywhere as a whole still finds it.
    if (!programDir.empty())
        order.push_back((programDir / SKYRUN_INSTALLED_DATA / folder).lexically_normal());
    order.push_back(buildDefault);
    return order;
}

std::filesystem::path InstalledData::FirstFolder(const std::vector<std::filesystem::path>& order) {
    for (const std::filesystem::path& dir : order) {
        std::error_code error;
        if (std::filesystem::is_directory(dir, error)) return dir;
    }
    return order.back();
}

std::filesystem::path InstalledData::ProgramDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace skyrun
