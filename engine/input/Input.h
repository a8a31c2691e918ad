#pragma once
// This frame's input as the game reads it: touches with phases, mouse, keys and focus.
#include <array>
#include <span>
#include <vector>

#include "engine/input/InputEvent.h"

namespace skyrun {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};       // window pixels, origin at the bottom left
    Vec2 deltaPosition{0, 0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_[static_cast<std::size_t>(index)]; }
    static std::span<const Touch> touches() { return touches_; }

    static bool GetMouseButton(MouseButton b) { return mouseHeld_[Index(b)]; }
    static bool GetMouseButtonDown(MouseButton b) { return mouseDown_[Index(b)]; }
    static bool GetMouseButtonUp(MouseButton b) { return mouseUp_[Index(b)]; }
    // The mouse, or on a touch screen the first finger down while it stays down.
    static Vec2 mousePosition() { return mousePosition_; }
    // Wheel notches turned this frame, positive away from the user.
    static float mouseScrollDelta() { return mouseScroll_; }

    static bool GetKey(Key key) { return keyHeld_[Index(key)]; }
    static bool GetKeyDown(Key key) { return keyDown_[Index(key)]; }
    static bool GetKeyUp(Key key) { return keyUp_[Index(key)]; }

    static bool hasFocus() { return hasFocus_; }
    // Focus changes of this frame, oldest first (true = gained).
    static const std::vector<bool>& focusChanges() { return focusChanges_; }
    static bool quitRequested() { return quitRequested_; }

    // The game view's size belongs to the render module (Screen): a resize is handed to it at
    // once, before this frame's Updates read Screen.
    using ResizeHandler = void (*)(int width, int height);
    static void SetResizeHandler(ResizeHandler handler) { resizeHandler_ = handler; }

    // Engine side: starts a frame from the raw events gathered since the last one.
    static void BeginFrame(std::span<const InputEvent> events);
    static void Reset();

private:
    struct Finger {
        int id = 0;
        Vec2 position{0, 0};
        Vec2 previous{0, 0};
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool endPending = false;     // lifted in the frame it touched down: ends next frame
        bool cancelPending = false;  // cancelled in the frame it touched down: next frame
    };
    template <typename E>
    static std::size_t Index(E value) { return static_cast<std::size_t>(value); }
    static void Apply(const InputEvent& event);
    static void ApplyFinger(const InputEvent& event);
    static Finger* FindFinger(int id);
    static void FollowWithPointer(const InputEvent& event);
    static void BuildTouches();
    static void Cancel(Finger& finger);
    // Focus lost: every touch and key still down ends, so nothing stays held through a pause.
    static void ReleaseAll();

    static inline std::vector<Finger> fingers_;
    static inline std::vector<Touch> touches_;
    static inline std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    static inline Vec2 mousePosition_{0, 0};
    static inline int pointerFinger_ = -1;  // the finger the pointer follows, -1 for none
    static inline float mouseScroll_ = 0.0f;
    static inline std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld_{}, keyDown_{},
        keyUp_{}, keyUpPending_{};
    static inline bool hasFocus_ = true;
    static inline std::vector<bool> focusChanges_;
    static inline bool quitRequested_ = false;
    static inline ResizeHandler resizeHandler_ = nullptr;
};

}  // namespace skyrun
