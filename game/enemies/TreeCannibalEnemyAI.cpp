/*
 * Turns calls to wake, bite, sleep and eat into animator parameters, sounds, score and kills.
 * WakeUp raises the isAwake flag and Sleep lowers it, either directly or when the timer set by
 * ScheduleSleep runs out. Eating the head ends in KillPlayer, while eating another enemy ends in
 * the level's RemoveEnemy.
 */
#include "engine/scene/GameObject.h"
#include "game/enemies/TreeCannibalEnemyAI.h"

#include "engine/core/Log.h"
#include "game/arena/RunScore.h"
#include "game/arena/LevelManager.h"
#include "game/enemies/EnemyRewards.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void TreeCannibalEnemyAI::Awake() {
    RegisterEvent("PlaySleepSound", [this](const AnimationEventArg&) { PlaySleepSound(); });
}

void TreeCannibalEnemyAI::WakeUp() {
    SetAnimBool("isAwake", true);
    Play(wakeSound);
    // Without a score object the tree still wakes, but pays no bonus.
    if (run.score)
        EnemyRewards::PayBonus(run, RunScore::WAKE_TREE_BONUS,
                               transform().position() + Vec3(0.0f, 4.5f, 0.0f));
}

void TreeCannibalEnemyAI::Attack() {
    if (!attackSounds.empty()) Play(attackSounds.front().str());
    SetAnimTrigger("attack");
}

void TreeCannibalEnemyAI::Sleep() {
    const LevelManager* level = Level();
    // The level's last enemy stays awake.
    if (level && level->enemiesInLevel.size() > 1) SetAnimBool("isAwake", false);
}

void TreeCannibalEnemyAI::EatPlayer() {
    // A tree on its way out of the level bites no more.
    if (IsDead()) return;
    Play(eatingSound);
    SetAnimBool("eatTarget", true);
    KillPlayer();
    PluginManager::socialPlugin().UnlockIAmDelicious();
}

void TreeCannibalEnemyAI::EatEnemy(EnemyAIBase& enemy) {
    SetAnimBool("eatTarget", true);
    Log::Info("Enemy eat");
    if (LevelManager* level = Level()) level->RemoveEnemy(enemy, true);
    run.HitShake();
}

void TreeCannibalEnemyAI::PlaySleepSound() { Play(sleepSound); }

void TreeCannibalEnemyAI::ScheduleSleep(float delay) {
    // Called with 3 s and again one second later, this leaves one timer, which ends 3 s after the
    // second call.
    Cancel(sleepTimer_);
    sleepTimer_ = Schedule([this] { Sleep(); }, delay);
}

void TreeCannibalEnemyAI::CancelSleep() { Cancel(sleepTimer_); }

}  // namespace skyrun
