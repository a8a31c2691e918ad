#pragma once
// Smooth following: each frame a blend toward a target with factor min(rate × frame time, 1).
#include "engine/core/Math.h"

namespace skyrun {

// The frame's blend factor, clamped to [0, 1] (a negative rate stands still).
float SmoothFactor(float rate, float frameTime);
// Linear step of a position toward `target`.
Vec3 SmoothFollow(Vec3 current, Vec3 target, float rate, float frameTime);
// Normalised step of a rotation toward `target`.
Quat SmoothFollow(Quat current, Quat target, float rate, float frameTime);

}  // namespace skyrun
