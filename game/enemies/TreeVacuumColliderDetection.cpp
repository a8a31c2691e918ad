/*
 * Turns the head's entry into and exit from one trigger zone into calls on the tree, with
 * triggerType choosing the reaction. Entry stores the head in inside_, then either starts a
 * half-second wait or, at the mouth, eats at once. Exit and disabling both end in PlayerLeft,
 * which clears inside_; beyond that, only the vacuum zone reacts to a departure.
 */
#include "game/enemies/TreeVacuumColliderDetection.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Tags.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/services/PluginManager.h"

namespace skyrun {

void TreeVacuumColliderDetection::OnTriggerEnter2D(Collider2D& other) {
    Log::Info("Enter");
    if (!tree || !other.gameObject().CompareTag(Tags::kPlayer)) return;
    if (auto* head = other.gameObject().GetComponentInParent<PlayerControllerBase>())
        PlayerEntered(*head);
}

void TreeVacuumColliderDetection::PlayerEntered(PlayerControllerBase& head) {
    inside_ = &head;
    switch (triggerType) {
        case TriggerType::Aim:
            // A new entry restarts the half second. Leaving the aim zone does not cancel the call.
            tree->Cancel(pendingVacuum_);
            pendingVacuum_ = tree->Schedule([this] { Vacuum(); }, 0.5f);
            break;
        case TriggerType::Vacuum:
            // Back inside before the tree gave up: its attack stands, and one escape pays once.
            tree->CancelIdle();
            tree->Cancel(pendingAttack_);
            pendingAttack_ = tree->Schedule([this] { Attack(); }, 0.5f);
            break;
        case TriggerType::Eat:
            tree->EatPlayer();
            break;
    }
}

void TreeVacuumColliderDetection::OnTriggerExit2D(Collider2D& other) {
    if (!other.gameObject().CompareTag(Tags::kPlayer)) return;
    if (other.gameObject().GetComponentInParent<PlayerControllerBase>() == inside_.Get())
        PlayerLeft();
}

void TreeVacuumColliderDetection::OnDisable() { PlayerLeft(); }

void TreeVacuumColliderDetection::PlayerLeft() {
    // When an exit and a disable both arrive for one visit, the second finds inside_ empty and
    // stops here, so the bonus is not paid twice.
    if (!inside_ || !tree) return;
    inside_.Reset();
    if (triggerType != TriggerType::Vacuum) return;
    tree->Cancel(pendingAttack_);
    // From idle, a head that leaves after 0.3 s only cancels the pending attack; one that leaves
    // after 0.6 s finds isAttack set and earns the bonus.
    if (tree->isAttack) tree->GiveEscapeBonus();
    tree->ScheduleIdle(3.0f);
}

void TreeVacuumColliderDetection::Vacuum() {
    if (!tree) return;
    tree->Vacuum();
    PluginManager::socialPlugin().UnlockTriggerHim();
}

void TreeVacuumColliderDetection::Attack() {
    if (tree) tree->Attack();
}


bool TreeVacuumColliderDetection::headInside() const {
    return static_cast<bool>(inside_);
}

}  // namespace skyrun
