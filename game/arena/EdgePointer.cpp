/*
 * Checks in every LateUpdate whether the object's lowest drawn point has left the view through the
 * top, then shows, hides and places the marker to match.
 */
#include "game/arena/EdgePointer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/HudLayout.h"

namespace skyrun {

void EdgePointer::LateUpdate() {
    if (!marker) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vec3 lowest = transform().position();
    lowest.y -= reachBelow;
    const Vec3 v = camera->WorldToViewportPoint(lowest);
    // Viewport x and y run from 0 to 1 across the view, and z above 0 rules out points behind the
    // camera.
    const bool above = v.y >= 1.0f && v.x > 0.0f && v.x < 1.0f && v.z > 0.0f;
    marker->SetActive(above);
    if (above) PinToTopEdge(*marker, v.x);
}

void EdgePointer::PinToTopEdge(GameObject& marker, float x) {
    auto* rect = marker.GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchors({x, 1.0f}, {x, 1.0f});
    const RectTransform* canvas = rect->parentRect();
    const float width = canvas ? canvas->rect().width : 0.0f;
    const float drop = HudLayout::ClearDrop(x * width, rect->rect().width, width);
    // The anchor lies on the top edge, so a negative y moves the marker down.
    rect->SetAnchoredPosition({0.0f, -drop});
}

void EdgePointer::OnDisable() {
    // A pointer must not stay on the edge for an object that is gone.
    if (marker) marker->SetActive(false);
}

}  // namespace skyrun
