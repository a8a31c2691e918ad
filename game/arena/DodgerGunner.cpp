/*
 * Counts down to a random next shot and hands the actual spawning to the `fire` callback, while a
 * separate timer plays the hop. Bullets registered through AddShot let a caller ask Fired whose
 * bullet struck and then call Celebrate. Start must run first, as it records the ground height the
 * hop returns to.
 */
#include "game/arena/DodgerGunner.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace skyrun {

namespace {
constexpr float kCelebrateSeconds = 0.5f;
constexpr float kHopHeight = 0.35f;
constexpr float kPi = 3.14159265f;
}  // namespace

void DodgerGunner::Start() {
    groundY_ = transform().position().y;
    ScheduleNextShot();
}

void DodgerGunner::ScheduleNextShot() {
    untilShot_ = Random::Rand(minInterval, maxInterval);
}

void DodgerGunner::Update() {
    const float dt = Time::deltaTime();
    if (celebrateLeft_ > 0.0f) {
        // Stopping at zero makes the last frame land on the ground.
        celebrateLeft_ = std::fmax(celebrateLeft_ - dt, 0.0f);
        Vec3 at = transform().position();
        // Half a sine wave: with 0.25 of 0.5 seconds left the soldier is at the top, 0.35 up.
        at.y = groundY_ + kHopHeight * std::sin(kPi * (1.0f - celebrateLeft_ / kCelebrateSeconds));
        transform().SetPosition(at);
    }
    untilShot_ -= dt;
    if (untilShot_ > 0.0f) return;
    // Scheduled before the target check, so a missing target costs this shot instead of retrying
    // every frame.
    ScheduleNextShot();
    const GameObject* aimAt = target.Get();
    if (!aimAt || !fire) return;
    fire(*this, transform().position() + muzzleOffset, aimAt->transform().position());
    if (shotSound) shotSound->PlayOneShot(shotSound->clip());
}

void DodgerGunner::AddShot(GameObject& bullet) {
    // Shots that are gone read as empty; drop them so the list stays short.
    std::erase_if(shots_, [](const Ref<GameObject>& shot) { return !shot; });
    shots_.emplace_back(&bullet);
}

bool DodgerGunner::Fired(const GameObject& bullet) const {
    return std::any_of(shots_.begin(), shots_.end(),
                       [&bullet](const Ref<GameObject>& shot) { return shot.Get() == &bullet; });
}

void DodgerGunner::Celebrate() {
    // A further hit during a hop starts it again from the ground.
    celebrateLeft_ = kCelebrateSeconds;
}

}  // namespace skyrun
