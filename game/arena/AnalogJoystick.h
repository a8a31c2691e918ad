#pragma once
// A floating on-screen stick: it appears where the finger lands, its knob follows the finger
// within a radius and it fades out on release. It offers a direction to steer by.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class CanvasGroup;
class RectTransform;

class AnalogJoystick : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    bool isEnable = false;
    Ref<RectTransform> controllerTransform;
    float maxControllerDistance = 100.0f;
    float deadZone = 5.0f;
    Vec3 clampMagnitude{0.0f, 0.0f, 0.0f};

    // Zero inside the dead zone, else the knob's offset from the base times `sensivity`.
    Vec3 GetControllerDirection(float sensivity) const;
    // Moves the knob to `offset` from the base's centre, limited to the knob radius.
    void DragKnob(Vec2 offset);

    void Awake() override;
    void Update() override;

private:
    // Screen pixels to the base's layout units.
    float PixelsPerUnit() const;
};

}  // namespace skyrun
