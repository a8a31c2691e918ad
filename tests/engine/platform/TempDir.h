#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <filesystem>
#include <string_view>

namespace skyrun::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // `name` inside the folder.
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // Writes `contents` to `name` inside the folder and returns its path.
    std::filesystem::path Write(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace skyrun::test
