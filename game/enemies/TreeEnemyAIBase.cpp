/*
 * Gives the trees delayed calls and thin wrappers over the animator, audio, head and level. The
 * wrappers that animate, play or kill do nothing when their target is absent, but Player and Level
 * can return null, so their callers must check. Schedule starts the routine on the tree itself and
 * returns the handle that Cancel needs.
 */
#include "engine/scene/GameObject.h"
#include "game/enemies/TreeEnemyAIBase.h"

#include "engine/routine/Routine.h"
#include "game/arena/LevelManager.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/sound/AudioManager.h"

namespace skyrun {

RoutineHandle TreeEnemyAIBase::Schedule(std::function<void()> call, float delay) {
    return StartRoutine(DelayedCall(std::move(call), delay));
}

void TreeEnemyAIBase::Cancel(RoutineHandle& handle) {
    StopRoutine(handle);
    // Emptied so that the caller's handle no longer names the stopped routine.
    handle = {};
}

void TreeEnemyAIBase::Play(const std::string& clip) const {
    if (run.audio && !clip.empty())
        run.audio->PlaySound(clip);
}

void TreeEnemyAIBase::SetAnimBool(const char* name, bool value) const {
    if (enemyAnimator) enemyAnimator->SetBool(name, value);
}

void TreeEnemyAIBase::SetAnimTrigger(const char* name) const {
    if (enemyAnimator) enemyAnimator->SetTrigger(name);
}

PlayerControllerBase* TreeEnemyAIBase::Player() const {
    return run.head.Get();
}

LevelManager* TreeEnemyAIBase::Level() const {
    return run.levelDirector.Get();
}

void TreeEnemyAIBase::KillPlayer() const {
    if (PlayerControllerBase* head = Player()) head->Death(DeathType::EatenDeath, enemyType);
}

}  // namespace skyrun
