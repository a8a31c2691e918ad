#pragma once
// Points at its object from the top edge of the screen while the object's drawing is wholly
// above the view, under the object's x; hidden while any of it shows or it is off to a side.
// A threat that flies out of sight at the top stays readable.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class EdgePointer : public Component {
public:
    // The marker on a screen canvas, anchored by its top to the top edge.
    Ref<GameObject> marker;
    // How far the drawing reaches below the object's position, in world units.
    float reachBelow = 0.0f;

    void LateUpdate() override;
    void OnDisable() override;

    // Puts a screen-canvas marker on the top edge of the screen at viewport x `x`, or just
    // below the HUD where the HUD holds that part of the edge.
    static void PinToTopEdge(GameObject& marker, float x);
};

}  // namespace skyrun
