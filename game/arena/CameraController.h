#pragma once
// The arena camera's drift after the head: a third of its sideways movement, rising, pulling
// back and tilting as it climbs, and a swoop in close beside it when it dies. It moves the rig;
// the shakes and the invert look animate the camera below it, so the two never fight.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace skyrun {

class PlayerControllerBase;

class CameraController : public Component {
public:
    Ref<PlayerControllerBase> player;
    Vec3 targetPosition{0.0f, 0.0f, 0.0f};
    Quat targetRotation = IdentityQuat();
    float cameraHorizontalFollow = 3.0f;
    float cameraRotationFollow = -0.85f;
    float cameraMotionSpeed = 2.85f;
    float cameraRotationSpeed = 1.0f;

    // Where the camera heads for a living head at `head` (and its tilt about x, in degrees).
    Vec3 AliveTarget(Vec3 head) const;
    float AliveTilt(Vec3 head) const { return cameraRotationFollow * head.y; }
    // Where the camera swoops to beside a dead head at `head`.
    static Vec3 DeadTarget(Vec3 head);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace skyrun
