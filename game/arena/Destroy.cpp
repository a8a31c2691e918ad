/*
 * Offers two removals to animation events by name and can run the first at start; both go through
 * one helper that hands the delay to the world.
 */
#include "game/arena/Destroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun::anim {

namespace {
void RemoveAfter(GameObject& object, float delay) {
    // A negative delay counts as zero.
    object.world().Destroy(&object, delay > 0.0f ? delay : 0.0f);
}
}  // namespace

Destroy::Destroy() {
    RegisterEvent("DestroyThisObject", [this](const AnimationEventArg&) { DestroyThisObject(); });
    RegisterEvent("DestroyParentObject",
                  [this](const AnimationEventArg&) { DestroyParentObject(); });
}

void Destroy::Start() {
    if (autoDestroy) DestroyThisObject();
}

void Destroy::DestroyThisObject() {
    RemoveAfter(gameObject(), delay);
}

void Destroy::DestroyParentObject() {
    // A root object has no parent, so the event then does nothing.
    if (Transform* parent = transform().parent()) RemoveAfter(parent->gameObject(), delay);
}

}  // namespace skyrun::anim
