#include "game/levels/DesignFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace skyrun {

std::optional<std::vector<std::uint8_t>> DesignFileIo::ReadBytes(const std::filesystem::path& path,
                                                                 std::uintmax_t maxBytes,
                                                                 std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "no such file";
        return std::nullopt;
    }
    std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        error = "cannot read the file size: " + code.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = "the file is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        error = "the file could not be read whole";
        return std::nullopt;
    }
    return bytes;
}

bool DesignFileIo::WriteAtomically(const std::filesystem::path& path, std::string_view contents,
                                   std::string& error) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        error = path.string() + " is not a regular file; not replaced";
        return false;
    }
    std::filesystem::path partial = path;
    partial += ".partial";
    // A leftover from an interrupted write, or a link planted there: unlinking removes the
    // name itself, and the exclusive create below never follows one made meanwhile.
    ::unlink(partial.c_str());
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + partial.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool whole = written == contents.size() && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!whole) {
        error = "cannot write " + partial.string() + ": " + std::strerror(writeError);
        ::unlink(partial.c_str());
        return false;
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot replace the file: " + std::string(std::strerror(errno));
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace skyrun
