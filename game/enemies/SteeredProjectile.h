#pragma once
// The steering shared by the robot's missiles and the plane's rockets: they aim at the head,
// then, by type, keep the aim, add a random slant, wander, follow or zigzag, turning toward
// their heading a little every frame.
#include <cstdint>

#include "engine/core/Math.h"
#include "game/enemies/ProjectileBase.h"

namespace skyrun {

class SteeredProjectile : public ProjectileBase {
public:
    enum class MissileType : std::int32_t {
        Straight = 0,
        StraightRandom = 1,
        ExtraRandom = 2,
        Follow = 3,
        SinPatern = 4,
    };

    MissileType type = MissileType::Straight;
    float RotateSpeed = 4.0f;
    int maxFollowRate = 4;
    float negativeXrate = -15.0f;
    float positiveXrate = 15.0f;
    int followRate = 0;
    bool startRotate = false;
    Quat MissileRotation = IdentityQuat();
    int missiledirect = 0;

    // Aims at the head and starts the type's steering.
    void MissileStart();

protected:
    SteeredProjectile() { destroyDelay_ = 1.65f; }
    // Seconds between the aims of a following shot.
    float followInterval_ = 0.4f;
    void Steer();

private:
    void AimAtHead();
    void TurnHeading(float degrees);
    Routine FollowAgain();
    Routine Wander();
    Routine Zigzag();
};

}  // namespace skyrun
