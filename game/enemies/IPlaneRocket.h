#pragma once
// What the bomber plane needs of a rocket it carries on a mount: arm it with a flight type,
// then release it.
namespace skyrun {

class EnemyAIBase;

class IPlaneRocket {
public:
    // Flight types the plane uses (the rocket's own type values).
    static constexpr int kStraight = 0;
    static constexpr int kFollow = 3;

    virtual ~IPlaneRocket() = default;
    virtual void initBullet(int missileType, EnemyAIBase& planeOwner) = 0;
    virtual void fire() = 0;
};

}  // namespace skyrun
