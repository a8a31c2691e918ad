/*
 * Turns each frame's raw events into the static state that the Input getters read. BeginFrame
 * clears the one-frame flags, carries out releases put off from the frame before, applies the new
 * events in order and then rebuilds the touch list from the tracked fingers. A touch that starts
 * and stops within one frame is spread over two, so a game that polls once per frame sees both
 * phases. Losing focus goes through the same put-off releases for touches and keys.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>


namespace skyrun {

using Type = InputEvent::Type;

// Everything but the resize handler returns to its initial value, so a handler set once survives a
// reset.
void Input::Reset() {
    fingers_.clear();
    touches_.clear();
    mouseHeld_ = mouseDown_ = mouseUp_ = {};
    keyHeld_ = keyDown_ = keyUp_ = keyUpPending_ = {};
    mousePosition_ = {0, 0};
    pointerFinger_ = -1;
    mouseScroll_ = 0.0f;
    hasFocus_ = true;
    focusChanges_.clear();
    quitRequested_ = false;
}

void Input::BeginFrame(std::span<const InputEvent> events) {
    mouseDown_ = mouseUp_ = {};
    mouseScroll_ = 0.0f;
    keyDown_ = keyUp_ = {};
    // Keys pressed in the same frame as a focus loss are released here, before the new events, so
    // a KeyDown arriving now counts as a fresh press.
    for (std::size_t i = 0; i < keyUpPending_.size(); ++i)
        if (std::exchange(keyUpPending_[i], false)) {
            keyHeld_[i] = false;
            keyUp_[i] = true;
        }
    focusChanges_.clear();
    // Fingers that ended last frame leave; the rest start the frame still.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    for (Finger& finger : fingers_) {
        // Taken before any event moves the finger, so deltaPosition covers just this frame.
        finger.previous = finger.position;
        finger.began = false;
        if (finger.endPending) {
            finger.endPending = false;
            finger.ended = true;
        }
        if (finger.cancelPending) {
            finger.cancelPending = false;
            finger.canceled = true;
        }
    }
    for (const InputEvent& event : events) Apply(event);
    BuildTouches();
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case Type::FingerDown:
        case Type::FingerMove:
        case Type::FingerUp:
        case Type::FingerCancel: ApplyFinger(event); break;
        case Type::MouseDown:
            mouseHeld_[Index(event.button)] = true;
            mouseDown_[Index(event.button)] = true;
            mousePosition_ = event.position;
            break;
        case Type::MouseUp:
            mouseHeld_[Index(event.button)] = false;
            mouseUp_[Index(event.button)] = true;
            mousePosition_ = event.position;
            break;
        case Type::MouseMove: mousePosition_ = event.position; break;
        case Type::MouseWheel: mouseScroll_ += event.wheel; break;
        case Type::KeyDown:
            // A KeyDown for a key already held, such as key repeat, must not count as a new press.
            if (!keyHeld_[Index(event.key)]) keyDown_[Index(event.key)] = true;
            keyHeld_[Index(event.key)] = true;
            break;
        case Type::KeyUp:
            keyHeld_[Index(event.key)] = false;
            keyUp_[Index(event.key)] = true;
            break;
        case Type::FocusGained:
        case Type::FocusLost:
            hasFocus_ = event.type == Type::FocusGained;
            focusChanges_.push_back(hasFocus_);
            if (!hasFocus_) ReleaseAll();
            break;
        case Type::Resize:
            if (resizeHandler_) resizeHandler_(event.width, event.height);
            break;
        // Stays set until Reset; BeginFrame does not clear it.
        case Type::Quit: quitRequested_ = true; break;
    }
}

// Skips fingers already ended or canceled, so an id that lifts and lands again in one frame can
// get a new entry beside the old one. The pointer is valid only until fingers_ next grows or
// shrinks.
Input::Finger* Input::FindFinger(int id) {
    for (Finger& finger : fingers_)
        if (finger.id == id && !finger.ended && !finger.canceled) return &finger;
    return nullptr;
}

void Input::ApplyFinger(const InputEvent& event) {
    FollowWithPointer(event);
    Finger* finger = FindFinger(event.fingerId);
    if (event.type == Type::FingerDown) {
        if (!finger) {
            fingers_.push_back({event.fingerId, event.position, event.position, true});
            return;
        }
        // A second FingerDown for a finger still tracked only moves it, so an id has at most one
        // live entry.
        finger->position = event.position;
        return;
    }
    if (!finger) return;
    finger->position = event.position;
    if (event.type == Type::FingerCancel) {
        Cancel(*finger);
    } else if (event.type == Type::FingerUp) {
        // A tap that begins and ends within one frame still shows as Began for a frame.
        if (finger->began)
            finger->endPending = true;
        else
            finger->ended = true;
    }
}

// A touch screen has no mouse: the pointer follows the first real finger down until it lifts.
// The desktop's made-up touches leave it with the mouse.
void Input::FollowWithPointer(const InputEvent& event) {
    if (event.fingerId >= kFirstSyntheticFinger) return;
    if (event.type == Type::FingerDown && pointerFinger_ < 0) pointerFinger_ = event.fingerId;
    if (event.fingerId != pointerFinger_) return;
    // Runs for the lift as well, so the pointer rests where the finger left. Another finger still
    // down does not take over; the next real FingerDown does.
    mousePosition_ = event.position;
    if (event.type == Type::FingerUp || event.type == Type::FingerCancel) pointerFinger_ = -1;
}

void Input::Cancel(Finger& finger) {
    // A touch that began this frame still shows as Began once, then as Canceled.
    if (finger.began)
        finger.cancelPending = true;
    else
        finger.canceled = true;
}

void Input::ReleaseAll() {
    // A finger with endPending has already lifted and keeps its Ended phase for the next frame.
    for (Finger& finger : fingers_)
        if (!finger.ended && !finger.canceled && !finger.endPending) Cancel(finger);
    for (std::size_t i = 0; i < keyHeld_.size(); ++i) {
        if (!keyHeld_[i]) continue;
        // A key pressed this frame stays held until the next BeginFrame, so its press is seen
        // before its release.
        if (keyDown_[i]) {
            keyUpPending_[i] = true;
        } else {
            keyHeld_[i] = false;
            keyUp_[i] = true;
        }
    }
}

void Input::BuildTouches() {
    touches_.clear();
    for (const Finger& finger : fingers_) {
        TouchPhase phase = TouchPhase::Stationary;
        // Began is tested first so that a finger with a pending end or cancel still shows its
        // start. One that lands at x 100 and slides to 110 in the same frame is Began with a delta
        // of 10, then Stationary if it stays down and still.
        if (finger.began)
            phase = TouchPhase::Began;
        else if (finger.canceled)
            phase = TouchPhase::Canceled;
        else if (finger.ended)
            phase = TouchPhase::Ended;
        else if (finger.position != finger.previous)
            phase = TouchPhase::Moved;
        touches_.push_back({finger.id, finger.position, finger.position - finger.previous, phase});
    }
}

}  // namespace skyrun
