#pragma once
// Plays an enemy's footstep when its walk animation calls it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class EnemyAIBase;

class EnemyAnimSounds : public Component {
public:
    Ref<EnemyAIBase> enemyBaseClass;

    void Awake() override;
    void PlayWalkSound();
};

}  // namespace skyrun
