#pragma once
// Where a sprite's art is actually inked: its SVG rasterised as the renderer does it, read
// back as a mask, and asked about world points through the sprite's drawn quad. Lets a test
// hold a collider to the shape a player sees rather than to the art's square box.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgViewBox.h"
#include "game/content/ArtFiles.h"

namespace skyrun::test {

class DrawnInk {
public:
    // `art` as sprites name it ("enemies/projectile_bullet"), rasterised fine enough that its
    // shorter side has at least 128 pixels.
    explicit DrawnInk(const std::string& art) {
        std::ifstream file(ArtFile(art), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string svg = text.str();
        const auto box = SvgViewBoxReader::Read(svg).box;
        const float aspect = box.height > 0.0f ? box.width / box.height : 1.0f;
        const float shorter = std::max(128.0f, 512.0f * std::min(aspect, 1.0f / aspect));
        width_ = static_cast<int>(std::lround(aspect >= 1.0f ? shorter * aspect : shorter));
        height_ = static_cast<int>(std::lround(aspect >= 1.0f ? shorter : shorter / aspect));
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width_, height_) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!surface) return;
        width_ = surface->w;
        height_ = surface->h;
        ink_.assign(static_cast<std::size_t>(width_ * height_), false);
        const auto* pixelsIn = static_cast<const Uint8*>(surface->pixels);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, pixelsIn + y * surface->pitch + x * surface->format->BytesPerPixel,
                            surface->format->BytesPerPixel);
                Uint8 r = 0, g = 0, b = 0, a = 0;
                SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
                ink_[static_cast<std::size_t>(y * width_ + x)] = a > 128;
            }
        SDL_FreeSurface(surface);
    }

    bool loaded() const { return !ink_.empty(); }

    // True when ink lies within `slack` world units of where the world point `p` falls on
    // `sprite`'s quad. Outside the quad there is no ink.
    bool InkNear(const SpriteRenderer& sprite, Vec3 p, float slack) const {
        Vec3 c[4];
        sprite.WorldCorners(c);
        const Vec3 across = c[1] - c[0];
        const Vec3 up = c[3] - c[0];
        const Vec3 d = p - c[0];
        const float u = glm::dot(d, across) / glm::dot(across, across);
        const float v = glm::dot(d, up) / glm::dot(up, up);
        const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
        const int reachX = static_cast<int>(std::ceil(slack / glm::length(across) * w));
        const int reachY = static_cast<int>(std::ceil(slack / glm::length(up) * h));
        const int px = static_cast<int>(std::floor(u * w));
        const int py = static_cast<int>(std::floor((1.0f - v) * h));
        for (int y = py - reachY; y <= py + reachY; ++y)
            for (int x = px - reachX; x <= px + reachX; ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_ &&
                    ink_[static_cast<std::size_t>(y * width_ + x)])
                    return true;
        return false;
    }

    // The inked part of the art box, as shares of its width and height: {left, bottom, right, top}.
    Vec4 Bounds() const {
        int left = width_, right = -1, top = height_, bottom = -1;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (ink_[static_cast<std::size_t>(y * width_ + x)]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
        return {left / w, 1.0f - (bottom + 1) / h, (right + 1) / w, 1.0f - top / h};
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<bool> ink_;
};

}  // namespace skyrun::test
