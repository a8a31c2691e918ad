/*
 * Turns pointer positions into a constrained value and shows it through the anchors of the fill
 * and handle. Press and drag go through SetNormalizedValue to SetValue, which stores the value,
 * updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace skyrun {

float Slider::Constrain(float v) const {
    // The bounds may come in either order; with minValue 10 and maxValue 0, a value of 7 is
    // normalised to 0.3.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float constrained = Constrain(v);
    // Compared after constraining, so dragging on past an end raises no further events.
    if (constrained == value_) return;
    SetValueWithoutNotify(constrained);
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(t));
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    const Rect bounds = Graphic::ScreenBounds(*rect);
    const bool horizontalAxis =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float t = horizontalAxis ? (screen.x - bounds.x) / std::max(bounds.width, 1e-6f)
                             : (screen.y - bounds.y) / std::max(bounds.height, 1e-6f);
    // Reversed directions measure from the far end: 50 pixels into a 200 pixel control is 0.25, or
    // 0.75 from right to left.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontalAxis =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontalAxis ? 0 : 1;
    if (fillRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        // At t 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed; the zero size
        // delta makes it match that span exactly.
        if (reversed)
            lo[axis] = 1.0f - t;
        else
            hi[axis] = t;
        fillRect->SetAnchors(lo, hi);
        fillRect->SetSizeDelta({0, 0});
        fillRect->SetAnchoredPosition({0, 0});
    }
    if (handleRect) {
        Vec2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at the value along the axis, while across it the handle spans its
        // parent plus its own size delta.
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        const Vec2 size = handleRect->sizeDelta();
        handleRect->SetAnchors(lo, hi);
        handleRect->SetSizeDelta(size);
        handleRect->SetAnchoredPosition({0, 0});
    }
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Repeated each frame because the bounds, direction and rects are public fields that can
    // change without a setter.
    UpdateVisuals();
}

}  // namespace skyrun
