#include "game/templates/StandInBullet.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {

// Beyond this distance from the arena's middle a shot is gone for good.
constexpr float kArenaReach = 25.0f;

}  // namespace

void StandInBullet::Update() {
    Vec3 at = transform().position();
    at.x += velocity.x * Time::deltaTime();
    at.y += velocity.y * Time::deltaTime();
    transform().SetPosition(at);
    if (std::abs(at.x) > kArenaReach || at.y > kArenaReach || at.y < -5.0f)
        World::Current().Destroy(&gameObject());
}

void StandInBullet::Hit() {
    ProjectileBase::Hit();
    World::Current().Destroy(&gameObject());
}

}  // namespace skyrun
