#pragma once
// Keeps the saved data folder (IndexedDB under the page's file system) in step with the game:
// the page loads it before the game starts; each frame after a write to it, and when the page
// is hidden or left, the page writes it back. A frame never ends inside a transaction, so what
// reaches IndexedDB is never half of one.
#include <cstdint>
#include <filesystem>
#include <map>

namespace skyrun {

class WebSaveSync {
public:
    explicit WebSaveSync(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Between frames: asks the page to write the folder back when a file in it changed.
    void AfterFrame();

private:
    struct FileMark {
        long long size = 0;
        long long modified = 0;
        std::uint32_t commits = 0;  // a SQLite file's change counter, which each commit moves on
        bool operator==(const FileMark&) const = default;
    };
    std::map<std::filesystem::path, FileMark> Snapshot() const;

    std::filesystem::path folder_;
    std::map<std::filesystem::path, FileMark> seen_;
};

}  // namespace skyrun
