/*
 * Runs one shot as a chain of timed steps: aim, marker, shot, finish. Each step starts the next
 * and checks IsDead after its wait, so a sniper killed in between goes no further. The pose is
 * chosen once, when the aim begins, and the later steps do not measure the angle again. Both ways
 * out, no band or a shot fired, end in StartFinishShooting.
 */
#include "game/enemies/SniperEnemyAI.h"

#include <cmath>

#include "engine/audio/SoundBank.h"
#include "game/enemies/ShootDirection.h"

namespace skyrun {

void SniperEnemyAI::GoAim(float delay) {
    StartStep(GoAimSequence(delay));
}

Routine SniperEnemyAI::GoAimSequence(float delay) {
    if (delay > 0.0f) co_await Seconds{delay};
    if (IsDead()) co_return;
    isAim = true;
    const std::optional<int> band = ShootDirection::SniperBand(aimAngle());
    if (!band) {
        StartFinishShooting();
        co_return;
    }
    SetShootDirection(*band);
    SpawnAimMarker(ShootDirection::SniperMarkerDelay(*band));
}

void SniperEnemyAI::SpawnAimMarker(float delay) {
    StartStep(MarkerSequence(delay));
}

Routine SniperEnemyAI::MarkerSequence(float delay) {
    co_await Seconds{delay};
    if (IsDead()) co_return;
    if (aimMarker) aimMarker->SetActive(true);
    if (myAudioSource) myAudioSource->PlayOneShot(SoundBank::Get(aimSound));
    Shoot();
}

void SniperEnemyAI::Shoot() {
    StartStep(ShootSequence());
}

Routine SniperEnemyAI::ShootSequence() {
    // The sniper's own pace: its wait is not shortened by difficulty.
    co_await Seconds{shootDelay};
    // Hidden before the death check, so a sniper that died during the wait does not leave its
    // marker showing.
    HideMarker();
    if (IsDead()) co_return;
    Trigger("Shoot");
    Shoot(aimDirection);
}

void SniperEnemyAI::HideMarker() {
    if (aimMarker) aimMarker->SetActive(false);
}

void SniperEnemyAI::Shoot(Quat shotDirection) {
    (void)shotDirection;
    if (GameObject* shot = shotObject.Get()) {
        Transform& t = shot->transform();
        // The gun may be mirrored: keep the tracer as drawn, not as the rotations say.
        const Quat drawn = DrawnUpRotation(t);
        // Read while the shot still hangs under the gun. Once detached, its local scale is its
        // world scale, and fabs drops a mirrored gun's sign: -1 becomes 1.
        const Vec3 scale = t.lossyScale();
        t.SetParent(nullptr, true);
        t.SetRotation(drawn);
        t.SetLocalScale({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        shot->SetActive(true);
    }
    PlayAttackSound();
    // Each shot shortens the next wait: 1.0 becomes 0.9. The test comes before the subtraction, so
    // 0.75 still drops to 0.65 and then stays.
    if (shootDelay > 0.7f) shootDelay -= 0.1f;
    StartFinishShooting();
}

}  // namespace skyrun
