/*
 * Holds the difficulty limit and the random choice of sounds shared by the enemy kinds.
 */
#include "game/enemies/EnemyAIBase.h"

#include "engine/core/Random.h"
#include "game/arena/GameAudio.h"

namespace skyrun {

void EnemyAIBase::SetDifficulty(float level) {
    // A higher value is ignored, not cut to 2: 2.5 after 1.5 leaves 1.5.
    if (level <= 2.0f) difficulty = level;
}

void EnemyAIBase::PlayAttackSound() { PlayOneOf(attackSounds); }

void EnemyAIBase::PlayWalkSound() { PlayOneOf(walkSounds); }

void EnemyAIBase::PlayOneOf(const SoundNames& clips) {
    if (clips.empty() || !run.audio) return;
    // The upper bound is excluded, so the pick stays inside the list, which is not empty here.
    const int pick = Random::RandInt(0, static_cast<int>(clips.size()));
    run.audio->PlaySound(clips[static_cast<std::size_t>(pick)].str());
}

}  // namespace skyrun
