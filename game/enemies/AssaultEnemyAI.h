#pragma once
// The assault soldier: fires bursts along the aim it took, growing from 2 to 5 bullets as its
// waits shorten.
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

class AssaultEnemyAI : public GroundEnemyAIBase {
public:
    Quat myAimDirection = IdentityQuat();
    int magazine = 2;
    int firedCount = 0;

    using GroundEnemyAIBase::Shoot;
    void Shoot(Quat direction) override;
    // The burst's last bullet and the size of the next burst, after one more wait.
    void ShootEnd();
    // Sizes the next burst from the current wait and shortens the wait.
    void CloseBurst();

private:
    Routine ShootEndSequence();
    void FireBullet(Quat direction);
};

}  // namespace skyrun
