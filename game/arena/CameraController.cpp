/*
 * Runs after the frame's updates, picks a target pose from the head's position and life state, and
 * eases the rig toward it. Start must run first, because the stored target rotation supplies the
 * yaw and roll that the alive branch keeps.
 */
#include "game/arena/CameraController.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/common/Blends.h"

namespace skyrun {

namespace {

constexpr float kDeathSwoopRate = 15.0f;

}  // namespace

Vec3 CameraController::AliveTarget(Vec3 head) const {
    // With the default follow of 3, a head at (3, 7) gives (1, 2, -11.5), and one at the origin
    // gives (0, 0, -8).
    return {head.x / cameraHorizontalFollow, head.y / 7.0f * 2.0f, head.y / -7.0f * 3.5f - 8.0f};
}

Vec3 CameraController::DeadTarget(Vec3 head) {
    // The offset points back toward the centre: x 1 gives -1.5, x -1 gives 1.24. Exactly 0 takes
    // the second case.
    return {head.x > 0.0f ? head.x - 2.5f : head.x + 2.24f, head.y - 0.7f, -6.0f};
}

void CameraController::Start() {
    targetPosition = transform().position();
    targetRotation = transform().rotation();
}

void CameraController::LateUpdate() {
    if (!player) return;
    const Vec3 head = player->transform().position();
    const float dt = Time::deltaTime();
    Transform& rig = transform();
    if (player->IsDead()) {
        targetPosition = DeadTarget(head);
        targetRotation = IdentityQuat();
        rig.SetPosition(SmoothFollow(rig.position(), targetPosition, kDeathSwoopRate, dt));
        rig.SetRotation(SmoothFollow(rig.rotation(), targetRotation, kDeathSwoopRate, dt));
        return;
    }
    // Only the tilt follows the height; yaw and roll carry over from the last target, so they are
    // zero once a death has set it to identity.
    const Vec3 kept = EulerAngles(targetRotation);
    targetPosition = AliveTarget(head);
    targetRotation = Euler(AliveTilt(head), kept.y, kept.z);
    rig.SetPosition(SmoothFollow(rig.position(), targetPosition, cameraMotionSpeed, dt));
    rig.SetRotation(SmoothFollow(rig.rotation(), targetRotation, cameraRotationSpeed, dt));
}

}  // namespace skyrun
