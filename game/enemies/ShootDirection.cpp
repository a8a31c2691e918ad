/*
 * Turns an aim angle in degrees into a "Shoot Direction" number, or none when the angle falls
 * between 90 and 270. One table describes the left side and is mirrored for the right, where
 * soldiers and snipers differ only in which edge belongs to a band.
 */
#include "game/enemies/ShootDirection.h"

#include <array>

namespace skyrun::ShootDirection {

namespace {

struct Band {
    int value;
    float low;  // left side: low < z <= high (6 includes 0)
    float high;
    float markerDelay;
};

constexpr std::array<Band, 6> kBands{{
    {6, 0.0f, 3.0f, 0.4f},
    {5, 3.0f, 10.0f, 0.3f},
    {4, 10.0f, 20.0f, 0.4f},
    {3, 20.0f, 40.0f, 0.5f},
    {2, 40.0f, 60.0f, 0.6f},
    {1, 60.0f, 90.0f, 0.6f},
}};

bool OnLeft(const Band& band, float z) {
    return (band.value == 6 ? z >= band.low : z > band.low) && z <= band.high;
}

// The mirror of a left band on the right, 360 - high .. 360 - low.
bool OnRight(const Band& band, float z, bool closedBelow) {
    const float low = 360.0f - band.high;
    const float high = 360.0f - band.low;
    // On a shared edge such as 350, a sniper gets 5 (350 to 357) and a soldier 4 (340 to 350).
    return closedBelow ? (z >= low && z < high) : (z > low && z <= high);
}

std::optional<int> Find(float z, bool sniper) {
    for (const Band& band : kBands)
        if (OnLeft(band, z) || OnRight(band, z, sniper)) return band.value;
    return std::nullopt;
}

}  // namespace

std::optional<int> SoldierBand(float z) {
    return Find(z, false);
}

std::optional<int> SniperBand(float z) {
    return Find(z, true);
}

float SniperMarkerDelay(int band) {
    for (const Band& b : kBands)
        if (b.value == band) return b.markerDelay;
    return 0.6f;
}

}  // namespace skyrun::ShootDirection
