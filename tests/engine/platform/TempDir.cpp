/*
 * Creates a uniquely named folder for a test, writes files into it, and deletes it on destruction.
 */
#include "engine/platform/TempDir.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

namespace skyrun::test {

TempDir::TempDir() {
    static std::random_device device;
    std::string name = "skyrun-test-" + std::to_string(::getpid()) + "-" + std::to_string(device());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The overload taking an error code does not report failures by throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(std::string_view name, std::string_view contents) const {
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file;
}

}  // namespace skyrun::test
