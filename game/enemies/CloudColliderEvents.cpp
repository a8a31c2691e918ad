/*
 * Turns events of the strike animations into zone switches, and passes sounds and the strike kind
 * on to the cloud. The strike handlers swap the body for a lightning zone, and TurnOffAllColliders
 * ends the strike. The body then stays off until its own event switches it on.
 */
#include "game/enemies/CloudColliderEvents.h"

#include "engine/scene/GameObject.h"
#include "game/enemies/CloudAIBase.h"

namespace skyrun {

namespace {

void Switch(const Ref<GameObject>& zone, bool on) {
    if (zone) zone->SetActive(on);
}

}  // namespace

void CloudColliderEvents::Awake() {
    // The event names, odd spelling included, have to match the animations' events letter for
    // letter.
    RegisterEvent("TrunONcloudBodyCollider",
                  [this](const AnimationEventArg&) { TrunONcloudBodyCollider(); });
    RegisterEvent("TrunONthunderCollider", [this](const AnimationEventArg&) { TrunONthunderCollider(); });
    RegisterEvent("TurnOnlongThunderCollider",
                  [this](const AnimationEventArg&) { TurnOnlongThunderCollider(); });
    RegisterEvent("TurnOffAllColliders", [this](const AnimationEventArg&) { TurnOffAllColliders(); });
    RegisterEvent("LongThunderFinish", [this](const AnimationEventArg&) { LongThunderFinish(); });
}

void CloudColliderEvents::TrunONcloudBodyCollider() { Switch(cloudBodyCollider, true); }

void CloudColliderEvents::TrunONthunderCollider() {
    // The body goes off first, so the head cannot bump the cloud while the lightning is out.
    Switch(cloudBodyCollider, false);
    Switch(thunderCollider, true);
    if (cloud) cloud->PlayNormalThunderSound();
}

void CloudColliderEvents::TurnOnlongThunderCollider() {
    Switch(cloudBodyCollider, false);
    Switch(longThunderCollider, true);
    if (cloud) cloud->PlayLongThunderSound();
}

void CloudColliderEvents::TurnOffAllColliders() {
    Switch(cloudBodyCollider, false);
    Switch(thunderCollider, false);
    Switch(longThunderCollider, false);
}

void CloudColliderEvents::LongThunderFinish() {
    // Back to the normal kind, so one order gives one long thunder and not a long one at each
    // later strike.
    if (cloud) cloud->SetAttackType(1);
}

}  // namespace skyrun
