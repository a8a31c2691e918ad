#pragma once
// The level design file of the design tools: the designed levels in the binary object format
// of the original tools, kept under "Level Design" in the data folder. Reading never throws
// and a file that cannot be read whole gives nothing, so the caller keeps its levels.
// The director's save writes Write(SavePath(), ...); its load takes ReadPlayable(LoadPath(), ...)
// and replaces its levels only when that gives some.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelClass.h"
#include "game/levels/StoredLevel.h"

namespace skyrun {

class LevelDesignFile {
public:
    // A design file of the largest list the reader takes is far smaller.
    static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
    static constexpr std::string_view kFolderName = "Level Design";
    // What the designer's load reads (and tests for): the levels to take in.
    static constexpr std::string_view kLoadFileName = "level design data.dat";
    // Where the designer's save writes, so a save never overwrites the file to load.
    static constexpr std::string_view kSaveFileName =
        "level design data - Saved from pervious design.dat";

    static std::filesystem::path Folder();
    static std::filesystem::path LoadPath();
    static std::filesystem::path SavePath();

    // The levels to play: null spawn tables read as empty and null entries are left out.
    static std::optional<std::vector<LevelClass>> Read(const std::filesystem::path& path,
                                                       std::string& error);
    // As Read, but a list without levels is refused too: the director needs one at least.
    static std::optional<std::vector<LevelClass>> ReadPlayable(const std::filesystem::path& path,
                                                               std::string& error);
    // The levels exactly as stored, nulls included.
    static std::optional<std::vector<StoredLevel>> ReadStored(const std::filesystem::path& path,
                                                              std::string& error);
    static bool Write(const std::filesystem::path& path, const std::vector<LevelClass>& levels,
                      std::string& error);
    // Refuses (and writes nothing) what the reader would refuse, such as an oversized list.
    static bool WriteStored(const std::filesystem::path& path,
                            const std::vector<StoredLevel>& levels, std::string& error);
};

}  // namespace skyrun
