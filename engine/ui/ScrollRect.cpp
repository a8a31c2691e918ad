/*
 * Scrolls by moving the content's bottom-left corner within the viewport's space. Dragging,
 * inertia and the normalised setters all end in SetContentOffset, which clamps the move. A drag
 * also records a velocity, which LateUpdate uses up after release. Listeners hear of changes from
 * dragging and inertia, but not from the setters.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace skyrun {

RectTransform& ScrollRect::ViewportRect() const {
    // The fallback adds a RectTransform if the object has none, so even the const getters can
    // change the object.
    if (viewport) return *viewport;
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    return own ? *own : *gameObject().AddComponent<RectTransform>();
}

// The content's bottom-left corner in the viewport's space (content is the viewport's child).
Vec2 ScrollRect::ContentOffset() const {
    const Vec3 lp = content->transform().localPosition();
    return Vec2(lp.x, lp.y) + content->rect().min();
}

Vec2 ScrollRect::ScrollRange() const {
    return glm::max(content->rect().size() - ViewportRect().rect().size(), Vec2(0, 0));
}

void ScrollRect::SetContentOffset(Vec2 offset) {
    const Rect view = ViewportRect().rect();
    // With view.min -150 and a range of 700, the offset may run from -850 to -150; content smaller
    // than the viewport has range 0 and is pinned to its bottom left.
    const Vec2 range = ScrollRange();
    // Clamped: the content never leaves a gap inside the viewport.
    offset = glm::clamp(offset, view.min() - range, view.min());
    // Applied as a difference, so it works whatever the content's anchors and pivot are.
    const Vec2 shift = offset - ContentOffset();
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

static float Normalised(float viewMin, float contentMin, float range) {
    return range > 0.0f ? Clamp01((viewMin - contentMin) / range) : 0.0f;
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0.0f;
    return Normalised(ViewportRect().rect().x, ContentOffset().x, ScrollRange().x);
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 0.0f;
    return Normalised(ViewportRect().rect().y, ContentOffset().y, ScrollRange().y);
}

Vec2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
    if (!content) return;
    // The inverse of Normalised: a larger t moves the content further left.
    SetContentOffset({ViewportRect().rect().x - Clamp01(t) * ScrollRange().x, ContentOffset().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    if (!content) return;
    SetContentOffset({ContentOffset().x, ViewportRect().rect().y - Clamp01(t) * ScrollRange().y});
}

void ScrollRect::SetNormalizedPosition(Vec2 t) {
    SetHorizontalNormalizedPosition(t.x);
    SetVerticalNormalizedPosition(t.y);
}

void ScrollRect::SetContentSize(Vec2 size) {
    if (!content) return;
    // Read before resizing, since the offset and the range behind it both depend on the size.
    const Vec2 kept = normalizedPosition();
    content->SetSize(size);
    SetNormalizedPosition(kept);
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    StopMovement();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    // Moves also arrive before the drag threshold is passed; they are ignored until OnBeginDrag.
    if (!content || !dragging_) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Pixels to canvas units: at scale 2, 30 pixels move the content by 15.
    Vec2 delta = e.delta / scale;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 before = normalizedPosition();
    SetContentOffset(ContentOffset() + delta);
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) velocity_ = delta / dt;
    if (normalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content || dragging_ || !inertia || glm::length(velocity_) < 1.0f) return;
    const float dt = Time::unscaledDeltaTime();
    const Vec2 before = normalizedPosition();
    SetContentOffset(ContentOffset() + velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
    // 1000 falls to about 367 after half a second and 135 after one.
    velocity_ *= std::pow(decelerationRate, dt);
    // No change means the content is held at its limit, so coasting ends.
    if (normalizedPosition() == before)
        StopMovement();
    else
        onValueChanged.Invoke(normalizedPosition());
}

}  // namespace skyrun
