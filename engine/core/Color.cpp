/*
 * Parses hex colour text into float channels and blends two colours channel by channel, alpha
 * included.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace skyrun {

Color Color::FromHex(std::string_view hex, Color fallback) {
    if (hex.empty() || hex.front() != '#') return fallback;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return fallback;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value, 16);
        // Both digits must be consumed: "1G" parses as 1 without an error but stops one character
        // early, so it gives the fallback.
        if (error != std::errc() || end != hex.data() + 2 * i + 2) return fallback;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace skyrun
