#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

// Visits the groups from the object upward until one ignores its parents.
template <typename Visit>
void ForGroupsAbove(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}

// True unless a group on the way up has `flag` off.
bool AllAbove(const GameObject& object, bool CanvasGroup::*flag) {
    bool result = true;
    ForGroupsAbove(object, [&](const CanvasGroup& g) {
        result = g.*flag;
        return result;
    });
    return result;
}

}  // namespace

float CanvasGroup::AlphaAbove(const GameObject& object) {
    float alpha = 1.0f;
    ForGroupsAbove(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAbove(const GameObject& object) {
    return AllAbove(object, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycastsAbove(const GameObject& object) {
    return AllAbove(object, &CanvasGroup::blocksRaycasts);
}

}  // namespace skyrun
