#include "game/arena/AnimationCustomEvents.h"

#include "engine/scene/World.h"

namespace skyrun {

namespace {

using Operation = void (AnimationCustomEvents::*)();
constexpr std::pair<const char*, Operation> kOperations[] = {
    {"DestroyObject", &AnimationCustomEvents::DestroyObject},
    {"DestroyOtherObject", &AnimationCustomEvents::DestroyOtherObject},
    {"HitEye", &AnimationCustomEvents::HitEye},
    {"DieEye", &AnimationCustomEvents::DieEye},
    {"SetHitState1", &AnimationCustomEvents::SetHitState1},
    {"SetHitState2", &AnimationCustomEvents::SetHitState2},
    {"DeactiveObject", &AnimationCustomEvents::DeactiveObject},
    {"DeactiveAndChangeParent", &AnimationCustomEvents::DeactiveAndChangeParent},
    {"DeactiveObjects", &AnimationCustomEvents::DeactiveObjects},
    {"DisableAnimator", &AnimationCustomEvents::DisableAnimator},
};

}  // namespace

AnimationCustomEvents::AnimationCustomEvents() {
    ReserveEvents(std::size(kOperations));
    // Each handler keeps only the component and a table index, small enough for the handler
    // to hold in place: a shot or soldier made in play then takes no memory for its events.
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        RegisterEvent(kOperations[i].first,
                      [this, i](const AnimationEventArg&) { (this->*kOperations[i].second)(); });
}

void AnimationCustomEvents::DestroyObject() {
    Destroy(&gameObject());
}

void AnimationCustomEvents::DestroyOtherObject() {
    if (objectToDestroy) Destroy(objectToDestroy.Get());
}

void AnimationCustomEvents::HitEye() {
    if (eyesAnimator) eyesAnimator->SetTrigger("hit");
}

void AnimationCustomEvents::DieEye() {
    if (eyesAnimator) eyesAnimator->SetTrigger("die");
}

void AnimationCustomEvents::SetHitState1() {
    SetHitState(1);
}

void AnimationCustomEvents::SetHitState2() {
    SetHitState(2);
}

void AnimationCustomEvents::SetHitState(int state) {
    if (playerAnimator) playerAnimator->SetInteger("hit_state", state);
}

void AnimationCustomEvents::DeactiveObject() {
    if (objectToDeactive) objectToDeactive->SetActive(false);
}

void AnimationCustomEvents::DeactiveAndChangeParent() {
    GameObject* object = objectToDeactive.Get();
    if (!object) return;
    // Without its parent (the gun was destroyed while the shot was out) the object has no
    // place to go back to and would stay in the arena for good.
    if (!newParent) {
        Destroy(object);
        return;
    }
    Transform& t = object->transform();
    t.SetParent(&newParent->transform(), false);
    t.SetLocalPosition({7.0f, 0.0f, 0.0f});
    t.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    object->SetActive(false);
}

void AnimationCustomEvents::DeactiveObjects() {
    for (const Ref<GameObject>& object : objectsToDeactive)
        if (object) object->SetActive(false);
}

void AnimationCustomEvents::DisableAnimator() {
    if (playerAnimator) playerAnimator->SetEnabled(false);
}

}  // namespace skyrun
