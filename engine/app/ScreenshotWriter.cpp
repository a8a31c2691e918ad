/*
 * Encodes the image into a byte vector through a custom SDL stream, then copies that vector to
 * disk with stdio. Encoding finishes before the file is opened, so an encoding failure leaves an
 * existing file at the path untouched.
 */
#include "engine/app/ScreenshotWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CapturedImage.h"

namespace skyrun {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes& BytesOf(SDL_RWops* stream) {
    return *static_cast<Bytes*>(stream->hidden.unknown.data1);
}

size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    BytesOf(stream).insert(BytesOf(stream).end(), bytes, bytes + size * count);
    // SDL expects the number of objects written, not bytes; a smaller number would read as a
    // failed write.
    return count;
}

// The encoder only appends; it may ask where it stands.
Sint64 TellEnd(SDL_RWops* stream, Sint64 offset, int whence) {
    // Data is only added at the end, so the current position and the end are the same. A zero
    // offset from either gives the size; real moves are refused.
    if (offset != 0 || whence == RW_SEEK_SET) return -1;
    return static_cast<Sint64>(BytesOf(stream).size());
}

bool EncodePng(const CapturedImage& image, Bytes& png) {
    // The surface borrows the image's pixels without copying, so the image must outlive it. Rows
    // are packed at three bytes a pixel: a width of 640 gives a pitch of 1920.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgb.data()), image.width, image.height, 24,
        image.width * 3, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    bool ok = stream != nullptr;
    if (ok) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &png;
        stream->write = AppendBytes;
        stream->seek = TellEnd;
        // The 0 tells SDL_image not to close the stream, which is freed by hand below.
        ok = IMG_SavePNG_RW(surface, stream, 0) == 0 && !png.empty();
        SDL_FreeRW(stream);
    }
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

bool WriteAll(const Bytes& bytes, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // fwrite may only fill a buffer; flushing here brings out a full disk while errno still tells
    // the reason.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0;
    if (!written) error = std::strerror(errno);
    // Closed even after a failed write, so the handle is not leaked; the earlier error text is
    // then kept.
    const bool closed = std::fclose(file) == 0;
    if (written && !closed) error = std::strerror(errno);
    return written && closed;
}

}  // namespace

bool ScreenshotWriter::Write(const CapturedImage& image, const std::string& path) {
    if (image.empty()) {
        Log::Warning("screen capture: nothing was drawn, no PNG written to " + path);
        return false;
    }
    Bytes png;
    if (!EncodePng(image, png)) {
        Log::Warning("screen capture: cannot encode the frame: " + std::string(SDL_GetError()));
        return false;
    }
    std::string error;
    if (!WriteAll(png, path, error)) {
        Log::Warning("screen capture: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace skyrun
