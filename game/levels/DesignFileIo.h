#pragma once
// Whole-file reads with a size limit and writes that replace a file only once the new
// contents are safely on disk, for the level design tools' files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrun {

class DesignFileIo {
public:
    // The file's bytes, or nothing with `error` set when it is missing, unreadable or larger
    // than `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                              std::uintmax_t maxBytes,
                                                              std::string& error);
    // Writes beside the file and renames over it, so a failed write leaves the old file whole.
    // Makes the folder when missing.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                std::string& error);
};

}  // namespace skyrun
