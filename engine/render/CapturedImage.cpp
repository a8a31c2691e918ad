/*
 * Writes a captured frame as a PNG: the target is opened, checked and emptied, then SDL_image
 * encodes the pixels through a stream over that same descriptor.
 */
#include "engine/render/CapturedImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace skyrun {

bool CapturedImage::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Warning("screen capture: nothing was drawn, no PNG written to " + path);
        return false;
    }
    // Written like the saved data: never through a link left at that name, only to a regular file.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    // O_NONBLOCK keeps the open from waiting on a pipe. The type is read from the open descriptor,
    // so a rename in between cannot swap the file being checked.
    struct stat kind {};
    const bool regular = fd >= 0 && ::fstat(fd, &kind) == 0 && S_ISREG(kind.st_mode);
    if (!regular || ::ftruncate(fd, 0) != 0) {
        // Built before the log and close calls, which may change errno.
        const std::string why = fd < 0 && errno == ELOOP ? "it is a symbolic link"
                                : fd >= 0 && !regular    ? "it is not a regular file"
                                                         : std::strerror(errno);
        Log::Warning("screen capture: cannot write " + path + ": " + why);
        if (fd >= 0) ::close(fd);
        return false;
    }
    // Ownership moves along: fdopen takes the descriptor, the stream takes the FILE, and the final
    // 1 in the save call closes the stream.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    SDL_RWops* stream = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (file && !stream) std::fclose(file);
    // The surface borrows rgb without copying it; a row of 100 pixels is 300 bytes, with no
    // padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgb.data()), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    const bool ok = stream && surface && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!ok) Log::Warning("screen capture: cannot write " + path + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace skyrun
