#pragma once
// Plays an enemy's footstep when its walk animation calls it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class EnemyAIBase;

class EnemyAnimSounds : public Component {
public:
    Ref<EnemyAIBase> enemyBaseClass;

    // Offers its operations to animation events from creation on, even while inactive.
    EnemyAnimSounds();
    void PlayWalkSound();
};

}  // namespace skyrun
