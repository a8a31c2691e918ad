#pragma once
// The aiming bands: which gun pose ("Shoot Direction", 6 straight up to 1 nearly level) suits
// an aim whose z angle is `z` degrees in [0, 360). Below the muzzle no band applies.
#include <optional>

namespace skyrun::ShootDirection {

// The soldiers' bands: the right-hand ones close at their upper end (z exactly 270 is none).
std::optional<int> SoldierBand(float z);
// The sniper's bands: the right-hand ones close at their lower end (z exactly 270 is 1).
std::optional<int> SniperBand(float z);
// Seconds the sniper takes to show its marker once it aims in `band`.
float SniperMarkerDelay(int band);

}  // namespace skyrun::ShootDirection
