#pragma once
// Conversions from the engine's colours and rectangles to SDL's types, shared by the drawing code.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"

namespace skyrun {

// A colour channel in [0, 1] as a byte, rounded to the nearest step.
inline Uint8 ColorByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(const Color& c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

// A rectangle with every edge rounded to the nearest pixel.
inline SDL_Rect RoundedSdlRect(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

}  // namespace skyrun
