/*
 * Maps four animation events to the tree's three zones, changing just the zones each handler
 * names. Switching a zone off does more than stop contacts: its TreeCanibalCollisionDetection
 * treats a head inside as having left.
 */
#include "game/enemies/TreeColliderEvents.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

void Switch(const Ref<GameObject>& zone, bool on) {
    if (zone) zone->SetActive(on);
}

}  // namespace

void TreeColliderEvents::Awake() {
    // The strings are event names, odd spelling included, so they must change together with the
    // animations.
    RegisterEvent("TrunONWakeUpCollider", [this](const AnimationEventArg&) { TrunONWakeUpCollider(); });
    RegisterEvent("TrunONAttackCollider", [this](const AnimationEventArg&) { TrunONAttackCollider(); });
    RegisterEvent("TrunONEatingCollider", [this](const AnimationEventArg&) { TrunONEatingCollider(); });
    RegisterEvent("TrunOffColliders", [this](const AnimationEventArg&) { TrunOffColliders(); });
}

void TreeColliderEvents::TrunONWakeUpCollider() {
    Switch(AttackCollider, false);
    Switch(WakeUpCollider, true);
}

void TreeColliderEvents::TrunONAttackCollider() {
    Switch(WakeUpCollider, false);
    Switch(EatingCollider, false);
    Switch(AttackCollider, true);
    // EatPlayer and EatEnemy set this flag and do not clear it; without this line the bite would
    // stay requested.
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetBool("eatTarget", false);
}

void TreeColliderEvents::TrunONEatingCollider() {
    // With the head inside, this cancels a bite still pending and starts the sleep timer.
    Switch(AttackCollider, false);
    Switch(EatingCollider, true);
}

void TreeColliderEvents::TrunOffColliders() {
    Switch(WakeUpCollider, false);
    Switch(AttackCollider, false);
    Switch(EatingCollider, false);
}

}  // namespace skyrun
