#pragma once
// The base of every enemy behaviour: what the level director, the projectiles and the mystery
// box rely on for any kind (shared fields, difficulty, inversion, celebration, sounds).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/BlockRecycler.h"
#include "engine/core/InternedName.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/ArenaEnemy.h"

namespace skyrun {


class EnemyAIBase : public ArenaEnemy {
public:
    Template bulletTemplate;
    Ref<Animator> enemyAnimator;
    float reverseMult = 1.0f;
    float difficulty = 1.0f;
    // The muzzle: shots start here and aiming is measured from here.
    Ref<GameObject> bulletSpawnPoint;
    bool currentDirection = false;
    // Shared names in recycled room: soldiers are made all through a run.
    using SoundNames = std::vector<InternedName, RecyclingAllocator<InternedName>>;
    SoundNames attackSounds;
    SoundNames walkSounds;
    std::string danceSound;

    // Difficulty rises with the level (index ÷ 6 + 1) but only values up to 2 are kept.
    void SetDifficulty(float level) override;
    void PlayAttackSound();
    void PlayWalkSound();

private:
    void PlayOneOf(const SoundNames& clips);
};

}  // namespace skyrun
