/*
 * Flattens a 3D transform to a position and one angle, and compares such poses with a tolerance so
 * that float noise does not count as movement.
 */
#include "engine/physics/Pose2D.h"

#include <cmath>

#include "engine/scene/Transform.h"

namespace skyrun {

namespace {
constexpr float kPositionTolerance = 1e-5f;
constexpr float kAngleTolerance = 1e-3f;

// The shorter way round, in degrees: 359 and 1 are 358 apart, which gives 2.
float AngleGap(float a, float b) {
    float gap = std::fmod(std::fabs(a - b), 360.0f);
    return gap > 180.0f ? 360.0f - gap : gap;
}
}  // namespace

Pose2D Pose2D::Of(const Transform& transform) {
    const Vec3 position = transform.position();
    const Vec3 right = transform.rotation() * Vec3(1.0f, 0.0f, 0.0f);
    return {Vec2(position.x, position.y), std::atan2(right.y, right.x) * kRadToDeg};
}

bool Pose2D::DiffersFrom(const Pose2D& other) const {
    return std::fabs(position.x - other.position.x) > kPositionTolerance ||
           std::fabs(position.y - other.position.y) > kPositionTolerance ||
           AngleGap(angle, other.angle) > kAngleTolerance;
}

}  // namespace skyrun
