#pragma once
// An RGBA colour with components in [0, 1].
#include <cstdint>
#include <string_view>

namespace skyrun {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From "#RRGGBB" or "#RRGGBBAA"; anything else gives `fallback`.
    static Color FromHex(std::string_view hex, Color fallback = White());
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Component-wise blend, factor clamped to [0, 1].
Color LerpColor(Color a, Color b, float t);

}  // namespace skyrun
