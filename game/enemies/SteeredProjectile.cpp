/*
 * Steers by a target heading, MissileRotation, which MissileStart points at the head and the
 * routines of some types then keep changing. Steer turns the transform toward it a little on each
 * call, so a sudden change of heading shows as a gradual turn. Turning needs startRotate and ends
 * on isHit, while UpdateProjectile runs either way.
 */
#include "game/enemies/SteeredProjectile.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

void SteeredProjectile::MissileStart() {
    followRate += 1;
    AimAtHead();
    startRotate = true;
    switch (type) {
        case MissileType::Follow:
            // followRate counts the aims, this one included. With maxFollowRate 4, aims 1, 2 and 3
            // each book another and the fourth does not.
            if (followRate < maxFollowRate) StartRoutine(FollowAgain());
            break;
        case MissileType::StraightRandom:
            TurnHeading(Random::Rand(negativeXrate, positiveXrate));
            break;
        case MissileType::ExtraRandom:
            StartRoutine(Wander());
            RotateSpeed = 16.0f;
            break;
        case MissileType::SinPatern:
            StartRoutine(Zigzag());
            RotateSpeed = 10.0f;
            bulletSpeed = 5.0f;
            break;
        default:
            // Straight, and the robot's type 5 that names no steering: one aim only.
            break;
    }
}

void SteeredProjectile::AimAtHead() {
    Vec3 head{0.0f};
    // With no head to aim at, the earlier heading stays.
    if (!HeadPosition(head)) return;
    const float theta =
        GroundEnemyAIBase::AngleInRad(head, transform().position()) * kRadToDeg + 90.0f;
    MissileRotation = AngleAxis(theta, {0.0f, 0.0f, 1.0f});
}

void SteeredProjectile::TurnHeading(float degrees) {
    MissileRotation = AngleAxis(degrees, {0.0f, 0.0f, 1.0f}) * MissileRotation;
}

Routine SteeredProjectile::FollowAgain() {
    co_await Seconds{followInterval_};
    MissileStart();
}

Routine SteeredProjectile::Wander() {
    for (;;) {
        // The slants add up, since each turns the current heading and not the first aim.
        TurnHeading(Random::Rand(-20.0f, 20.0f));
        co_await Seconds{0.15f};
    }
}

Routine SteeredProjectile::Zigzag() {
    co_await Seconds{0.3f};
    for (;;) {
        // missiledirect flips between 0 and 1, so the turns alternate: from an aim at 0 degrees
        // the heading goes 45, 0, 45, 0.
        TurnHeading(missiledirect <= 0 ? 45.0f : -45.0f);
        missiledirect += 1;
        if (missiledirect == 2) missiledirect = 0;
        co_await Seconds{0.4f};
    }
}

void SteeredProjectile::Steer() {
    // The Slerp factor is a share of the turn still left: at 0.02 seconds a frame and RotateSpeed
    // 4 it is 0.08, so the turn slows as it nears the heading.
    if (startRotate && !isHit)
        transform().SetRotation(
            Slerp(transform().rotation(), MissileRotation, Time::deltaTime() * RotateSpeed));
    UpdateProjectile();
}

}  // namespace skyrun
