/*
 * Polls the wrapped source, forwards each event and appends the touches it stands for right after
 * it. Mouse events drive one finger directly, while key events update a table of held keys from
 * which the wanted state of the two half-screen fingers is worked out afresh. A loss of focus
 * cancels whichever fingers are down and clears that state.
 */
#include "engine/input/DesktopInputMapper.h"

#include "engine/input/Screen.h"

namespace skyrun {

namespace {

InputEvent Finger(InputEvent::Type type, int id, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.fingerId = id;
    e.position = position;
    return e;
}

}  // namespace

Vec2 DesktopInputMapper::HalfPosition(bool right) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // On a 1280 by 720 screen the left touch lands at (320, 360) and the right at (960, 360).
    return {right ? w * 0.75f : w * 0.25f, h * 0.5f};
}

void DesktopInputMapper::Poll(std::vector<InputEvent>& out) {
    // The separate buffer keeps the loop from walking `out` while Map appends to it, and leaves
    // events already in `out` unmapped.
    raw_.clear();
    inner_.Poll(raw_);
    for (const InputEvent& event : raw_) {
        out.push_back(event);
        Map(event, out);
    }
}

void DesktopInputMapper::Map(const InputEvent& event, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    const bool left = event.button == MouseButton::Left;
    switch (event.type) {
        case Type::MouseDown:
            if (left && !mouseHeld_)
                out.push_back(Finger(Type::FingerDown, kMouseFinger, event.position));
            mouseHeld_ = mouseHeld_ || left;
            break;
        case Type::MouseMove:
            if (mouseHeld_) out.push_back(Finger(Type::FingerMove, kMouseFinger, event.position));
            break;
        case Type::MouseUp:
            if (left && mouseHeld_)
                out.push_back(Finger(Type::FingerUp, kMouseFinger, event.position));
            mouseHeld_ = mouseHeld_ && !left;
            break;
        case Type::KeyDown:
            MapKey(event.key, true, out);
            break;
        case Type::KeyUp:
            MapKey(event.key, false, out);
            break;
        case Type::FocusLost:
            LiftAll(out);
            break;
        default:
            break;
    }
}

void DesktopInputMapper::MapKey(Key key, bool down, std::vector<InputEvent>& out) {
    held_[static_cast<std::size_t>(key)] = down;
    UpdateHalves(out);
}

void DesktopInputMapper::UpdateHalves(std::vector<InputEvent>& out) {
    auto held = [this](Key k) { return held_[static_cast<std::size_t>(k)]; };
    const bool both = held(Key::Up) || held(Key::W) || held(Key::Space);
    const bool wantLeft = both || held(Key::Left) || held(Key::A);
    const bool wantRight = both || held(Key::Right) || held(Key::D);
    using Type = InputEvent::Type;
    // Only a change of the wanted state sends an event, so key repeats add nothing. With A held,
    // pressing Space adds just the right touch, and releasing Space lifts just that one.
    if (wantLeft != leftTouch_)
        out.push_back(
            Finger(wantLeft ? Type::FingerDown : Type::FingerUp, kLeftFinger, HalfPosition(false)));
    if (wantRight != rightTouch_)
        out.push_back(Finger(wantRight ? Type::FingerDown : Type::FingerUp, kRightFinger,
                             HalfPosition(true)));
    leftTouch_ = wantLeft;
    rightTouch_ = wantRight;
}

void DesktopInputMapper::LiftAll(std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    // No pointer position is kept between events, so this cancel carries the origin.
    if (mouseHeld_) out.push_back(Finger(Type::FingerCancel, kMouseFinger, {0, 0}));
    if (leftTouch_) out.push_back(Finger(Type::FingerCancel, kLeftFinger, HalfPosition(false)));
    if (rightTouch_) out.push_back(Finger(Type::FingerCancel, kRightFinger, HalfPosition(true)));
    mouseHeld_ = leftTouch_ = rightTouch_ = false;
    // Without this, a key held when focus went would press its half again at the next key event.
    held_.fill(false);
}

}  // namespace skyrun
