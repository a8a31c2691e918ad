#pragma once
// Routes pointers and menu navigation. Each frame, after input: the topmost UI graphic under
// a pointer gets its press, drag and release (click when released over the pressed object);
// with no UI hit the pointer goes to the world object a picker finds under it (by default the
// object of the nearest collider). Arrows / d-pad move the focus between controls and
// Enter / Space / pad A press the focused one.
#include <functional>
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace skyrun {

struct WorldHit {
    GameObject* object = nullptr;
    Vec3 point{0, 0, 0};
};

class EventSystem {
public:
    // Finds the world object whose collider lies under a screen point (game-view pixels).
    using WorldPicker = std::function<WorldHit(Vec2 screen)>;
    static constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag

    // Replaces the default picker (the nearest collider along the main camera's ray);
    // an empty one puts the default back.
    static void SetWorldPicker(WorldPicker picker);
    // Keyboard / pad focus navigation between controls (on by default).
    static void SetNavigationEnabled(bool enabled);
    static bool navigationEnabled();
    // Runs one frame of routing from Input; the app calls it right after collecting input.
    static void Process();
    // The topmost UI graphic's object under a screen point, or nullptr.
    static GameObject* RaycastUI(Vec2 screen);
    // True while a pointer pressed on UI is held (lets gameplay ignore touches on buttons).
    static bool IsPointerOverUI(int pointerId = -1);
    static void Reset();

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool pressOnUI = false;
        Ref<GameObject> press, click, drag, hover;
    };
    static void Press(PointerState& state, Vec2 position);
    static void Move(PointerState& state, Vec2 position);
    static void Release(PointerState& state, Vec2 position);
    static void UpdateHover(PointerState& state, Vec2 position);
    static void ProcessMouse();
    static void ProcessTouches();
    static void ProcessNavigation();
    static GameObject* PickTarget(Vec2 position, Vec3* worldPoint);

    static inline std::map<int, PointerState> pointers_;
    static inline WorldPicker picker_;
    static inline bool navigation_ = true;
};

}  // namespace skyrun
