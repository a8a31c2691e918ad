/*
 * Carries out the vacuum tree's states through animator parameters, sounds and the zone switches.
 * Vacuum raises the animator's flag and Attack sets isAttack; Idle takes both back. The escape
 * bonus and the return to idle run later, as routines on the tree.
 */
#include "game/enemies/TreeVacuumEnemyAIBase.h"

#include "game/arena/RunScore.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/VacuumColliderEvents.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void TreeVacuumEnemyAIBase::Vacuum() {
    SetAnimBool("vacuum", true);
    Play(vacuumSound);
}

void TreeVacuumEnemyAIBase::Attack() {
    isAttack = true;
    if (!attackSounds.empty()) Play(attackSounds.front().str());
    SetAnimTrigger("attack");
}

void TreeVacuumEnemyAIBase::Idle() {
    isAttack = false;
    SetAnimBool("vacuum", false);
    if (colliders) colliders->TrunOffVacuumCollider();
}

void TreeVacuumEnemyAIBase::EatPlayer() {
    // A tree on its way out of the level bites no more.
    if (IsDead()) return;
    Play(eatingSound);
    KillPlayer();
    PluginManager::socialPlugin().UnlockVacuumed();
}

void TreeVacuumEnemyAIBase::GiveEscapeBonus() { StartRoutine(EscapeBonus()); }

Routine TreeVacuumEnemyAIBase::EscapeBonus() {
    // The outcome is judged after this wait, so a head that dies within the half second earns
    // nothing.
    co_await Seconds{0.5f};
    const PlayerControllerBase* head = Player();
    // A missing head does not block the bonus; a head known to be dead does.
    if (!run.score || (head && head->IsDead())) co_return;
    EnemyRewards::PayBonus(run, RunScore::ESCAPE_VACUUM_BONUS,
                           transform().position() + Vec3(0.0f, 4.0f, 0.0f));
}

void TreeVacuumEnemyAIBase::ScheduleIdle(float delay) {
    // The earlier timer has to stop first, or the tree could turn idle at the old time.
    Cancel(idleTimer_);
    idleTimer_ = Schedule([this] { Idle(); }, delay);
}

void TreeVacuumEnemyAIBase::CancelIdle() { Cancel(idleTimer_); }

}  // namespace skyrun
