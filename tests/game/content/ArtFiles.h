#pragma once
// Checks one art file the way the game will use it: it is there, it is SVG with a view box,
// and the renderer's rasteriser draws something from it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace skyrun::test {

inline std::filesystem::path ArtFile(const std::string& art) {
    return std::filesystem::path(SKYRUN_CONTENT_DIR) / "art" / (art + ".svg");
}

inline bool HasInk(const SDL_Surface& surface) {
    const auto* pixels = static_cast<const Uint8*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            Uint32 value = 0;
            std::memcpy(&value, pixels + y * surface.pitch + x * surface.format->BytesPerPixel,
                        surface.format->BytesPerPixel);
            SDL_GetRGBA(value, surface.format, &r, &g, &b, &a);
            if (a > 128) return true;
        }
    return false;
}

// Empty when `svg` is a document the renderer draws something from; else what is wrong.
inline std::string SvgProblem(const std::string& svg) {
    if (svg.find("<svg") == std::string::npos || svg.find("</svg>") == std::string::npos)
        return "not an SVG document";
    if (svg.find("viewBox=") == std::string::npos) return "no view box";
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) return "does not rasterise";
    const bool inked = HasInk(*surface);
    SDL_FreeSurface(surface);
    return inked ? std::string() : "rasterises to nothing";
}

// Empty when `art` ("group/name") is a drawable SVG file; else what is wrong with it.
inline std::string ArtProblem(const std::string& art) {
    std::ifstream file(ArtFile(art), std::ios::binary);
    if (!file) return art + ": no such file";
    std::stringstream text;
    text << file.rdbuf();
    const std::string problem = SvgProblem(text.str());
    return problem.empty() ? problem : art + ": " + problem;
}

}  // namespace skyrun::test
