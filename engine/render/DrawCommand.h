#pragma once
// What renderables hand to the frame: textured quads with a sort key, gathered per frame.
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace skyrun {

// A region of an atlas page; page -1 means "no texture" (a flat colour).
struct TextureRegion {
    int page = -1;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    int pixelWidth = 0;
    int pixelHeight = 0;
    // Every texel (border included) fully opaque: drawn at full alpha it needs no blending.
    bool opaque = false;
};

// One quad in output pixels (origin at the top left of the output), already projected.
struct QuadVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color = Color::White();
};

struct DrawKey {
    int sortingOrder = 0;
    float depth = 0.0f;          // farther draws first within one sorting order
    std::uint32_t sequence = 0;  // submission order breaks the remaining ties
};

struct Quad {
    QuadVertex v[4];  // bottom left, bottom right, top right, top left (as seen on screen)
    int page = -1;
    bool opaque = false;  // what it samples is opaque (see TextureRegion)
    DrawKey key;
    bool clipped = false;
    Rect clip;  // output pixels, top-left origin, when `clipped`
};

}  // namespace skyrun
