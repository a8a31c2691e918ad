/*
 * Ties the decoder and encoder to files on disk, for the stored form of the levels and for the
 * form used in play. The reading calls build on one another: ReadPlayable uses Read, which
 * converts what ReadStored gives. Write likewise converts and passes on to WriteStored. Failures
 * come back as a message that begins with the path, and the error text is left alone on success.
 */
#include "game/levels/LevelDesignFile.h"

#include "engine/platform/Paths.h"
#include "game/levels/DesignFileIo.h"
#include "game/levels/LevelDesignDecoder.h"
#include "game/levels/LevelDesignEncoder.h"

namespace skyrun {

std::filesystem::path LevelDesignFile::Folder() {
    return Paths::DataDir() / kFolderName;
}

std::filesystem::path LevelDesignFile::LoadPath() {
    return Folder() / kLoadFileName;
}

std::filesystem::path LevelDesignFile::SavePath() {
    return Folder() / kSaveFileName;
}

std::optional<std::vector<StoredLevel>> LevelDesignFile::ReadStored(
    const std::filesystem::path& path, std::string& error) {
    // Shared by both steps: decoding runs only when the bytes were read, so the reason is from the
    // step that failed.
    std::string reason;
    auto bytes = DesignFileIo::ReadBytes(path, kMaxFileBytes, reason);
    std::optional<std::vector<StoredLevel>> levels;
    if (bytes) levels = LevelDesignDecoder::Decode(*bytes, reason);
    if (!levels) error = path.string() + ": " + reason;
    return levels;
}

std::optional<std::vector<LevelClass>> LevelDesignFile::Read(const std::filesystem::path& path,
                                                             std::string& error) {
    auto stored = ReadStored(path, error);
    if (!stored) return std::nullopt;
    std::vector<LevelClass> levels;
    levels.reserve(stored->size());
    for (const StoredLevel& level : *stored) levels.push_back(level.ToLevel());
    return levels;
}

std::optional<std::vector<LevelClass>> LevelDesignFile::ReadPlayable(
    const std::filesystem::path& path, std::string& error) {
    auto levels = Read(path, error);
    if (levels && levels->empty()) {
        error = path.string() + ": the file holds no levels";
        return std::nullopt;
    }
    return levels;
}

bool LevelDesignFile::Write(const std::filesystem::path& path,
                            const std::vector<LevelClass>& levels, std::string& error) {
    std::vector<StoredLevel> stored;
    stored.reserve(levels.size());
    for (const LevelClass& level : levels) stored.push_back(StoredLevel::From(level));
    return WriteStored(path, stored, error);
}

bool LevelDesignFile::WriteStored(const std::filesystem::path& path,
                                  const std::vector<StoredLevel>& levels, std::string& error) {
    std::vector<std::uint8_t> bytes = LevelDesignEncoder::Encode(levels);
    std::string reason;
    // The encoded bytes are decoded again before the disk is touched, so the reader's own limits
    // decide what may be saved. When the size test fails, the decoder does not run and the reason
    // stays empty, which is how the message below comes to say "too large".
    if (bytes.size() > kMaxFileBytes || !LevelDesignDecoder::Decode(bytes, reason)) {
        error = path.string() + ": these levels cannot be stored (" +
                (reason.empty() ? "too large" : reason) + ")";
        return false;
    }
    // The length is passed explicitly because the data is binary and holds zero bytes.
    std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!DesignFileIo::WriteAtomically(path, contents, reason)) {
        error = path.string() + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace skyrun
