#pragma once
// A value between minValue and maxValue set by dragging along the control; fillRect stretches
// to the value and handleRect sits at it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace skyrun {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    void SetFromPointer(Vec2 screen);
    float Constrain(float v) const;
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace skyrun
