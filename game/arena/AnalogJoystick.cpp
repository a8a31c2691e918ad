/*
 * Each Update reads the mouse or first touch, moves the base to a new press, fades the canvas
 * group towards shown or hidden, and drags the knob while the stick is enabled.
 * GetControllerDirection can then be polled for the knob's offset, which DragKnob keeps within
 * maxControllerDistance.
 */
#include "game/arena/AnalogJoystick.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Blends.h"

namespace skyrun {

namespace {

constexpr float kFadeOutRate = 10.0f;
constexpr float kFadeInRate = 7.0f;

bool FirstTouchIs(TouchPhase phase) {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == phase;
}

}  // namespace

void AnalogJoystick::Awake() {
    if (!rectTransform) rectTransform = gameObject().GetComponent<RectTransform>();
    if (!canvasGroup) canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

float AnalogJoystick::PixelsPerUnit() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative scale falls back to 1.
    return scale > 0.0f ? scale : 1.0f;
}

void AnalogJoystick::Update() {
    const bool pressed = Input::GetMouseButtonDown(MouseButton::Left) || FirstTouchIs(TouchPhase::Began);
    const bool released = Input::GetMouseButtonUp(MouseButton::Left) || FirstTouchIs(TouchPhase::Ended);
    const Vec2 pointer = Input::mousePosition();
    if (pressed) {
        if (rectTransform) rectTransform->SetAnchoredPosition(pointer / PixelsPerUnit());
        isEnable = true;
    }
    // Tested after the press, so a press and release in one frame leaves the stick disabled.
    if (released) {
        isEnable = false;
        if (controllerTransform) controllerTransform->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (canvasGroup) {
        const float dt = Time::deltaTime();
        const float goal = isEnable ? 1.0f : 0.0f;
        canvasGroup->alpha = Lerp(canvasGroup->alpha, goal,
                                  SmoothFactor(isEnable ? kFadeInRate : kFadeOutRate, dt));
    }
    // The fade above must run before this return, or a released stick would never fade out.
    if (!isEnable || !rectTransform) return;
    DragKnob((pointer / PixelsPerUnit()) - rectTransform->anchoredPosition());
}

void AnalogJoystick::DragKnob(Vec2 offset) {
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // With a limit of 100, an offset of (300, 400) has length 500 and is scaled by 0.2 to (60,
    // 80).
    if (length > maxControllerDistance) offset = offset * (maxControllerDistance / length);
    clampMagnitude = {offset.x, offset.y, 0.0f};
    if (controllerTransform) controllerTransform->SetAnchoredPosition(offset);
}

Vec3 AnalogJoystick::GetControllerDirection(float sensivity) const {
    const float length = std::sqrt(clampMagnitude.x * clampMagnitude.x +
                                   clampMagnitude.y * clampMagnitude.y);
    if (length < deadZone) return {0.0f, 0.0f, 0.0f};
    // Reading the knob, which release recentres, gives zero after release even though
    // clampMagnitude keeps the last drag.
    const Vec2 knob = controllerTransform ? controllerTransform->anchoredPosition() : Vec2(0.0f, 0.0f);
    return {knob.x * sensivity, knob.y * sensivity, 0.0f};
}

}  // namespace skyrun
