/*
 * Maps animation events to the vacuum tree's three zones, changing just the zones each handler
 * names. A full round goes from aim to vacuum to mouth and back to aim, each step closing the zone
 * before it.
 */
#include "game/enemies/VacuumColliderEvents.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

void Switch(const Ref<GameObject>& zone, bool on) {
    if (zone) zone->SetActive(on);
}

}  // namespace

void VacuumColliderEvents::Awake() {
    RegisterEvent("TrunONVacuumCollider", [this](const AnimationEventArg&) { TrunONVacuumCollider(); });
    RegisterEvent("TrunONEatCollider", [this](const AnimationEventArg&) { TrunONEatCollider(); });
    RegisterEvent("TurnOnAimCollider", [this](const AnimationEventArg&) { TurnOnAimCollider(); });
    RegisterEvent("TurnOffAllColliders", [this](const AnimationEventArg&) { TurnOffAllColliders(); });
    RegisterEvent("TrunOffVacuumCollider",
                  [this](const AnimationEventArg&) { TrunOffVacuumCollider(); });
}

void VacuumColliderEvents::TrunONVacuumCollider() {
    Switch(vacuumCollider, true);
    // For a head inside, this makes the aim zone forget it but leaves a pending suction running.
    Switch(toAimCollider, false);
}

void VacuumColliderEvents::TrunONEatCollider() {
    // With the head inside, this counts as leaving: a pending attack is cancelled and the return
    // to idle is timed.
    Switch(vacuumCollider, false);
    Switch(eatCollider, true);
}

void VacuumColliderEvents::TurnOnAimCollider() {
    Switch(toAimCollider, true);
    Switch(eatCollider, false);
}

void VacuumColliderEvents::TurnOffAllColliders() {
    Switch(vacuumCollider, false);
    Switch(toAimCollider, false);
    Switch(eatCollider, false);
}

// Also called directly by the tree's Idle. The aim zone stays as it is until TurnOnAimCollider.
void VacuumColliderEvents::TrunOffVacuumCollider() { Switch(vacuumCollider, false); }

}  // namespace skyrun
