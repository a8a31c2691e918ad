#pragma once
// The pointer's default way into the world: the collider nearest the camera along the ray
// through a screen point. Colliders are flat, so each one is met in the z plane of its object.
#include "engine/core/Math.h"

namespace skyrun {

struct WorldHit;

class ColliderPicker {
public:
    // The object of the nearest enabled collider under a screen point (game-view pixels,
    // bottom-left origin) as the main camera sees it; nothing without a camera or physics.
    static WorldHit Pick(Vec2 screen);
};

}  // namespace skyrun
