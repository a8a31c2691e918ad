#pragma once
// One raw input happening, as a platform source reports it; positions in window pixels with
// the origin at the bottom left.
#include "engine/core/Math.h"

namespace skyrun {

enum class Key {
    Unknown, Escape, K, Left, Right, Up, Down, A, D, W, S, Space, Enter, Backspace, Tab,
    F11, LeftAlt, RightAlt, Count
};

// Touches made by the desktop mapping (mouse, keys, gamepad) use ids from here up, so pointer
// routing can tell them from real fingers.
inline constexpr int kFirstSyntheticFinger = 1000;

enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count = 3 };

struct InputEvent {
    enum class Type {
        FingerDown, FingerMove, FingerUp, FingerCancel,
        MouseDown, MouseUp, MouseMove,
        KeyDown, KeyUp,
        FocusGained, FocusLost,
        Resize, Quit,
        MouseWheel
    };
    Type type = Type::MouseMove;
    int fingerId = 0;
    Vec2 position{0, 0};
    MouseButton button = MouseButton::Left;
    Key key = Key::Unknown;
    int width = 0;   // Resize
    int height = 0;  // Resize
    float wheel = 0.0f;  // MouseWheel: notches turned, positive away from the user
};

}  // namespace skyrun
