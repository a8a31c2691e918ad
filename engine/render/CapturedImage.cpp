/*
 * Writes the captured pixels to a PNG through SDL_image, warning and returning false when there is
 * nothing to write or saving fails.
 */
#include "engine/render/CapturedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace skyrun {

bool CapturedImage::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Warning("screen capture: nothing was drawn, no PNG written to " + path);
        return false;
    }
    // The surface borrows the pixels, in unpadded rows of width * 3 bytes, so freeing it leaves
    // rgb intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgb.data()), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Warning("screen capture: cannot write " + path + ": " + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace skyrun
