/*
 * Keeps a queue of hand-made events: each call appends to it, and Poll hands the whole queue over
 * in call order and empties it. Everything queued between two Polls therefore lands in the same
 * frame.
 */
#include "engine/input/ScriptedInput.h"

namespace skyrun {

using Type = InputEvent::Type;

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    // Without this the next Poll would deliver the same events again.
    queued_.clear();
}

// Fields not named here keep their InputEvent defaults; those named must follow the order of their
// declaration.
void ScriptedInput::TouchDown(int fingerId, Vec2 position) {
    queued_.push_back({.type = Type::FingerDown, .fingerId = fingerId, .position = position});
}
void ScriptedInput::TouchMove(int fingerId, Vec2 position) {
    queued_.push_back({.type = Type::FingerMove, .fingerId = fingerId, .position = position});
}
void ScriptedInput::TouchUp(int fingerId, Vec2 position) {
    queued_.push_back({.type = Type::FingerUp, .fingerId = fingerId, .position = position});
}
void ScriptedInput::KeyDown(Key key) { queued_.push_back({.type = Type::KeyDown, .key = key}); }
void ScriptedInput::KeyUp(Key key) { queued_.push_back({.type = Type::KeyUp, .key = key}); }
// With both events in one batch, Input reports the key as down and up in that frame, while GetKey
// is already false.
void ScriptedInput::KeyPress(Key key) {
    KeyDown(key);
    KeyUp(key);
}
void ScriptedInput::MouseDown(MouseButton button, Vec2 position) {
    queued_.push_back({.type = Type::MouseDown, .position = position, .button = button});
}
void ScriptedInput::MouseUp(MouseButton button, Vec2 position) {
    queued_.push_back({.type = Type::MouseUp, .position = position, .button = button});
}
void ScriptedInput::MouseWheel(float notches) {
    queued_.push_back({.type = Type::MouseWheel, .wheel = notches});
}

void ScriptedInput::MouseMove(Vec2 position) {
    queued_.push_back({.type = Type::MouseMove, .position = position});
}
void ScriptedInput::Focus(bool hasFocus) {
    queued_.push_back({.type = hasFocus ? Type::FocusGained : Type::FocusLost});
}
void ScriptedInput::Resize(int width, int height) {
    queued_.push_back({.type = Type::Resize, .width = width, .height = height});
}
void ScriptedInput::Quit() { queued_.push_back({.type = Type::Quit}); }

}  // namespace skyrun
