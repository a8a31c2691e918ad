/*
 * Reads whole files up to a size limit, and replaces files by writing a neighbour and renaming it
 * over the target. Both functions report failure through their result and describe it in error,
 * which they leave untouched on success.
 */
#include "game/levels/DesignFileIo.h"

#include <fstream>
#include <system_error>

namespace skyrun {

std::optional<std::vector<std::uint8_t>> DesignFileIo::ReadBytes(const std::filesystem::path& path,
                                                                 std::uintmax_t maxBytes,
                                                                 std::string& error) {
    std::error_code code;
    // A directory, or a path whose status cannot be read, is refused here as well.
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "no such file";
        return std::nullopt;
    }
    std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read the file size: " + code.message();
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so the limit bounds memory too. A file of exactly
    // maxBytes passes.
    if (size > maxBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken fails the read, and one that grew still has a
    // byte to peek at. An empty file passes and gives an empty vector.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        error = "the file could not be read whole";
        return std::nullopt;
    }
    return bytes;
}

bool DesignFileIo::WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                   std::string& error) {
    std::error_code code;
    // The code is not tested here: a directory that could not be made shows up as a failed write
    // below.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), code);
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushed before the test, so that an error held back by buffering is seen while the
        // target is still untouched.
        out.flush();
        if (!out) {
            error = "cannot write " + partial.string();
            out.close();
            std::filesystem::remove(partial, code);
            return false;
        }
    }
    // The stream was closed at the end of its block, which matters because some platforms refuse
    // to rename an open file.
    std::filesystem::rename(partial, path, code);
    if (code) {
        error = "cannot replace the file: " + code.message();
        std::filesystem::remove(partial, code);
        return false;
    }
    return true;
}

}  // namespace skyrun
