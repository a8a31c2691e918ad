/*
 * Turns touches and the wheel into a target, boundedPos, and moves the rig part of the way to it
 * each frame. Update applies drag, pinch and wheel first, then tilts the camera from the rig's
 * present place, clamps the target and glides. Start and SetOptionsPosition write the same target,
 * and overridePos keeps the opening swoop from undoing a panel's viewpoint.
 */
#include "game/menu/MainMenuCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace skyrun {

namespace {
bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 AsVec3(Vec2 v) {
    return {v.x, v.y, 0.0f};
}
}  // namespace

Vec3 MainMenuCameraController::DragDelta(Vec3 previous, Vec3 current, float frameTime,
                                         float touchTime) {
    // Previous minus current, so the rig moves against the finger. A 30-pixel move over 0.032 s in
    // a 0.016 s frame gives 15 pixels for this frame.
    const Vec3 moved = previous - current;
    const Vec3 delta = touchTime > 0.0f ? moved * frameTime / touchTime : moved;
    return Finite(delta) ? delta : Vec3{0, 0, 0};
}

Vec3 MainMenuCameraController::ClampTarget(Vec3 target) {
    // Clamping would not repair a NaN, which would then spread to the rig's position.
    if (!Finite(target)) return {0, 0, 0};
    return glm::clamp(target, kMin, kMax);
}

// The camera is level at x 7, y 5. At the origin side is 1 and the angles are -13.75, 21 and -11.
Vec3 MainMenuCameraController::TiltFor(Vec3 rig) {
    const float side = (7.0f - rig.x) / 7.0f;
    return {(5.0f - rig.y) * 0.125f * -22.0f, side * 21.0f, side * -11.0f};
}

void MainMenuCameraController::Start() {
    if (overridePos) return;
    boundedPos = kSwoopStart;
    StartRoutine(Swoop());
}

Routine MainMenuCameraController::Swoop() {
    co_await Seconds{0.1f};
    if (!overridePos) boundedPos = {0, 0, 0};
}

void MainMenuCameraController::SetOptionsPosition() {
    overridePos = true;
    boundedPos = kPanelViewpoint;
}

void MainMenuCameraController::Update() {
    if (Input::touchCount() > 0) {
        Drag();
        // A finger held still after a drag keeps the last speed until it lifts.
        boundedPos += deltaPosition * kDragScale;
        if (Input::touchCount() == 2) Pinch();
    }
    Wheel();
    const Vec3 rig = transform().position();
    if (GameObject* camera = menuCamera.Get())
        camera->transform().SetLocalEulerAngles(TiltFor(rig));
    // The clamped value is stored back, so dragging past an edge builds up no distance that must
    // be dragged back.
    boundedPos = ClampTarget(boundedPos);
    // A 0.02 s frame covers a tenth of the gap; the cap at 1 keeps frames over 0.2 s from
    // overshooting.
    transform().SetPosition(Lerp(rig, boundedPos, std::min(Time::deltaTime() * kFollow, 1.0f)));
}

void MainMenuCameraController::Drag() {
    const Touch& touch = Input::GetTouch(0);
    const double now = Time::unscaledTimeAsDouble();
    if (touch.phase == TouchPhase::Began) {
        prevDragPosition = AsVec3(touch.position);
        lastTouchChange_ = now;
    }
    if (touch.phase == TouchPhase::Moved) {
        currentDragPosition = AsVec3(touch.position);
        const auto touchTime = static_cast<float>(now - lastTouchChange_);
        deltaPosition =
            DragDelta(prevDragPosition, currentDragPosition, Time::deltaTime(), touchTime);
        prevDragPosition = currentDragPosition;
        lastTouchChange_ = now;
    }
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (ended) deltaPosition = {0, 0, 0};
    // The drag passes to the second finger.
    if (ended && Input::touchCount() > 1) {
        // Both points start at the second finger, so its next move is not measured from the lifted
        // one.
        currentDragPosition = prevDragPosition = AsVec3(Input::GetTouch(1).position);
        lastTouchChange_ = now;
    }
}

void MainMenuCameraController::Pinch() {
    const Touch& zero = Input::GetTouch(0);
    const Touch& one = Input::GetTouch(1);
    touchZeroPrevPos = zero.position - zero.deltaPosition;
    touchOnePrevPos = one.position - one.deltaPosition;
    prevTouchDeltaMag = glm::length(touchZeroPrevPos - touchOnePrevPos);
    touchDeltaMag = glm::length(zero.position - one.position);
    // Spreading the fingers by 10 pixels gives -10, which kPinchScale turns into +0.35 along z.
    deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;
    magnitudeVector = {0.0f, 0.0f, deltaMagnitudeDiff * kPinchScale};
    boundedPos += magnitudeVector;
}

void MainMenuCameraController::Wheel() {
    const float notches = Input::mouseScrollDelta();
    if (notches != 0.0f && std::isfinite(notches)) boundedPos.z += notches * kWheelStep;
}

}  // namespace skyrun
