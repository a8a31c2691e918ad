/*
 * Turns contacts with one of a tree's trigger zones into actions of that tree, with triggerType
 * choosing between waking, attacking and eating. Entering a wake-up or attack zone schedules the
 * action on the tree, and leaving cancels it and schedules sleep. inside_ remembers the head in
 * the zone, so that a departure is handled once. An eating zone also takes soldiers, and pays the
 * player for them through EnemyRewards.
 */
#include "game/enemies/TreeCannibalCollisionDetection.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/arena/RunScore.h"
#include "game/common/Tags.h"
#include "game/enemies/EnemyRewards.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/services/PluginManager.h"
#include "game/session/GameSession.h"

namespace skyrun {

void TreeCannibalCollisionDetection::OnTriggerEnter2D(Collider2D& other) {
    if (!tree) return;
    GameObject& object = other.gameObject();
    if (object.CompareTag(Tags::kPlayer)) {
        if (auto* head = object.GetComponentInParent<PlayerControllerBase>()) PlayerEntered(*head);
    } else if (object.CompareTag(Tags::kEnemy) && triggerType == TriggerType::Eat && !isEating) {
        if (auto* enemy = object.GetComponentInParent<EnemyAIBase>()) EnemyEntered(*enemy);
    }
}

void TreeCannibalCollisionDetection::PlayerEntered(PlayerControllerBase& head) {
    inside_ = &head;
    switch (triggerType) {
        case TriggerType::Wakeup:
            // Entering again restarts the one-second delay instead of queuing a second wake-up.
            tree->Cancel(pendingWakeUp_);
            pendingWakeUp_ = tree->Schedule([this] { WakeUp(); }, 1.0f);
            break;
        case TriggerType::Attack:
            // A head still recovering from a hit is not bitten.
            if (head.hit) break;
            tree->Cancel(pendingAttack_);
            pendingAttack_ = tree->Schedule([this] { Attack(); }, 1.0f);
            // Drops the sleep planned when the head last left, which could otherwise fall in the
            // middle of the attack.
            tree->CancelSleep();
            break;
        case TriggerType::Eat:
            if (!Session().godMode) tree->EatPlayer();
            break;
    }
}

void TreeCannibalCollisionDetection::OnTriggerExit2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Tags::kPlayer)) return;
    if (other.gameObject().GetComponentInParent<PlayerControllerBase>() == inside_.Get())
        PlayerLeft();
}

// Treats a zone that is switched off as left, so no wake-up or attack stays pending.
void TreeCannibalCollisionDetection::OnDisable() { PlayerLeft(); }

void TreeCannibalCollisionDetection::PlayerLeft() {
    if (!inside_ || !tree) return;
    // Cleared first, so an exit followed by a disable schedules sleep only once.
    inside_.Reset();
    if (triggerType == TriggerType::Wakeup) {
        tree->Cancel(pendingWakeUp_);
        tree->ScheduleSleep(3.0f);
    } else if (triggerType == TriggerType::Attack) {
        tree->Cancel(pendingAttack_);
        tree->ScheduleSleep(3.0f);
    }
}

void TreeCannibalCollisionDetection::EnemyEntered(EnemyAIBase& enemy) {
    // A soldier already taken out (struck, eaten) is not paid for again.
    if (enemy.IsDead() || &enemy == tree.Get()) return;
    const int score = EnemyRewards::EatenScore(enemy.enemyType);
    // Types without a price are not eaten at all, so this has to come before EatEnemy.
    if (score == 0) return;
    // Taken before the tree gets hold of the soldier, so the bonus appears one unit above where it
    // was caught.
    const Vec3 at = enemy.transform().position() + Vec3(0.0f, 1.0f, 0.0f);
    tree->EatEnemy(enemy);
    // OnTriggerEnter2D ignores further soldiers while this is set, which limits the zone to one
    // meal every two seconds.
    isEating = true;
    tree->Cancel(stopEating_);
    stopEating_ = tree->Schedule([this] { isEating = false; }, 2.0f);
    // Without a score the soldier is still eaten, but no kill, achievement or bonus is recorded.
    if (!tree->run.score) return;
    EnemyRewards::CountKill(*tree->run.score);
    EnemyRewards::PayBonus(tree->run, score, at);
}

void TreeCannibalCollisionDetection::WakeUp() {
    if (!tree) return;
    tree->WakeUp();
    PluginManager::socialPlugin().UnlockWakeUp();
}

void TreeCannibalCollisionDetection::Attack() {
    if (tree) tree->Attack();
}


}  // namespace skyrun
