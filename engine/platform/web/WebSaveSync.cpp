/*
 * Finds changed saves by comparing a fresh listing of the folder with the last differing one, and
 * calls the page's persist hook when they differ. Regular files are listed by path, so an added or
 * removed file counts as a change too.
 */
#include "engine/platform/web/WebSaveSync.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <fstream>
#include <system_error>

namespace skyrun {

namespace {

// Bytes 24-27 of a SQLite file count its commits; the clock alone has whole seconds only.
std::uint32_t ChangeCounter(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[28] = {};
    // A file shorter than 28 bytes gives 0, leaving its size and time to show a change.
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    // The counter is big-endian: bytes 0, 0, 1, 2 give 258.
    return (std::uint32_t{header[24]} << 24) | (std::uint32_t{header[25]} << 16) |
           (std::uint32_t{header[26]} << 8) | std::uint32_t{header[27]};
}

}  // namespace

std::map<std::filesystem::path, WebSaveSync::FileMark> WebSaveSync::Snapshot() const {
    std::map<std::filesystem::path, FileMark> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        struct stat info {};
        if (stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        files[it->path()] = {static_cast<long long>(info.st_size),
                             static_cast<long long>(info.st_mtime), ChangeCounter(it->path())};
    }
    return files;
}

void WebSaveSync::AfterFrame() {
    auto now = Snapshot();
    if (now == seen_) return;
    // Stored before the page is asked, so one change leads to one request, not one per frame.
    seen_ = std::move(now);
    EM_ASM({
        if (Module.skyrunPersist) Module.skyrunPersist();
    });
}

}  // namespace skyrun
