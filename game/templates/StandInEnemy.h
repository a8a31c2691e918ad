#pragma once
// A simple enemy for every kind the level director spawns until the real ones take its place:
// it paces across its line and, if it is a ground soldier, fires a slow shot at the head now
// and then. Invert mode makes it run faster and fire twice as often.
#include "engine/scene/Template.h"
#include "game/enemies/EnemyAIBase.h"

namespace skyrun {

class StandInEnemy : public EnemyAIBase {
public:
    bool shoots = false;
    float runSpeed = 1.5f;
    // Seconds between shots at difficulty 1.
    float shootDelay = 4.0f;
    float bulletSpeed = 4.5f;
    float patrolReach = 8.5f;
    Template bullet;

    void Start() override;
    void Update() override;
    void Reverse() override { reversed_ = true; }
    void RemoveReverse() override { reversed_ = false; }

private:
    void Pace(float dt);
    void Shoot();

    bool reversed_ = false;
    float direction_ = 1.0f;
    float untilShot_ = 0.0f;
};

}  // namespace skyrun
