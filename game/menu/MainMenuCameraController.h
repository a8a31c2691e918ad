#pragma once
// The main menu's camera rig: one finger pans with the speed it carries, two fingers (or the
// mouse wheel) zoom, the camera tilts with the rig's place, and the rig glides toward a target
// kept inside the diorama. At start it swoops in from near the viewer.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace skyrun {

class GameObject;

class MainMenuCameraController : public Component {
public:
    static constexpr Vec3 kSwoopStart{1.0f, 1.5f, -6.0f};
    static constexpr Vec3 kPanelViewpoint{2.1f, 0.86f, -2.65f};
    static constexpr Vec3 kMin{-4.5f, -2.0f, -3.0f};
    static constexpr Vec3 kMax{11.0f, 6.5f, 0.5f};
    static constexpr float kDragScale = 0.01f;
    static constexpr float kPinchScale = -0.035f;
    // Rig travel along z per wheel notch, the pinch's twin on a desktop.
    static constexpr float kWheelStep = 0.4f;
    static constexpr float kFollow = 5.0f;

    // The camera's object under the rig.
    Ref<GameObject> menuCamera;
    Vec3 currentDragPosition{0, 0, 0};
    Vec3 prevDragPosition{0, 0, 0};
    Vec3 deltaPosition{0, 0, 0};
    Vec2 touchZeroPrevPos{0, 0};
    Vec2 touchOnePrevPos{0, 0};
    float prevTouchDeltaMag = 0.0f;
    float touchDeltaMag = 0.0f;
    float deltaMagnitudeDiff = 0.0f;
    Vec3 magnitudeVector{0, 0, 0};
    Vec3 boundedPos{0, 0, 0};
    bool overridePos = false;

    void Start() override;
    void Update() override;
    // Flies the rig to the viewpoint in front of the panels.
    void SetOptionsPosition();

    // The drag's speed: the move scaled by frame time over the touch's own time since its last
    // change; the raw move when that time is not positive, and zero for anything not finite.
    static Vec3 DragDelta(Vec3 previous, Vec3 current, float frameTime, float touchTime);
    static Vec3 ClampTarget(Vec3 target);
    // The camera's local angles (degrees) for the rig standing at `rig`.
    static Vec3 TiltFor(Vec3 rig);

private:
    Routine Swoop();
    void Drag();
    void Pinch();
    void Wheel();

    double lastTouchChange_ = 0.0;
};

}  // namespace skyrun
