#pragma once
// Fades and locks a whole UI subtree: alpha multiplies every graphic below, interactable
// switches its controls, blocksRaycasts lets the pointer pass through when off.
#include "engine/scene/Component.h"

namespace skyrun {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // A group that ignores the groups above it.
    bool ignoreParentGroups = false;

    // Product of alpha along the object's groups (1 with none).
    static float AlphaAbove(const GameObject& object);
    // False when a group above (or on) the object is not interactable.
    static bool InteractableAbove(const GameObject& object);
    // False when a group above (or on) the object does not block raycasts.
    static bool BlocksRaycastsAbove(const GameObject& object);
};

}  // namespace skyrun
