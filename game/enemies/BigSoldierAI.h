#pragma once
// The big soldier: its stride comes from its walk animation, and its throw animation lobs a
// bomb along the arm's pose; the aim only decides which way it faces.
#include "game/enemies/GroundEnemyAIBase.h"

namespace skyrun {

class BigSoldierAI : public GroundEnemyAIBase {
public:
    void Awake() override;
    using GroundEnemyAIBase::Shoot;
    void GoAim(float delay) override;
    void Shoot() override;
    // Called by the stride's events: the soldier moves only while a foot pushes.
    void setWalkSpeed(float speed);
    // Called by the throw's event: the bomb leaves along the muzzle as the animation holds it.
    void AnimShoot();

private:
    Routine GoAimSequence(float delay);
    Routine ThrowSequence();
};

}  // namespace skyrun
