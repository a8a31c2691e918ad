#pragma once
// Where the game's read-only folders are looked for: beside the running program first, as an
// installed or relocated tree lays them out (<bin>/../share/gorvik-skyrun/<folder>), then where
// the build left them (the source tree's content, the build tree's generated sounds).
#include <filesystem>
#include <vector>

namespace skyrun {

class InstalledData {
public:
    // The folders to look in for `folder` ("content", "generated"), best first: the installed
    // one beside `programDir` (left out when that is unknown, i.e. empty), then `buildDefault`.
    static std::vector<std::filesystem::path> SearchOrder(const std::filesystem::path& programDir,
                                                          const char* folder,
                                                          const std::filesystem::path& buildDefault);
    // The first of `order` that is a folder; the last one when none is.
    static std::filesystem::path FirstFolder(const std::vector<std::filesystem::path>& order);
    // The folder holding the running program; empty when the system does not say.
    static std::filesystem::path ProgramDir();
};

}  // namespace skyrun
