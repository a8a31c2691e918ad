#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrun {

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

namespace {
struct HalfAngle {
    float c = 1.0f;
    float s = 0.0f;
};

// Most rotations in a 2D game turn about z alone; zero angles skip the trigonometry.
HalfAngle HalfAngleOf(float degrees) {
    if (degrees == 0.0f) return {};
    const float half = degrees * kDegToRad * 0.5f;
    return {std::cos(half), std::sin(half)};
}
}  // namespace

Quat Euler(float x, float y, float z) {
    // Ry * Rx * Rz written out (z applied first, then x, then y): this runs for every
    // rotated object every frame, and three generic products cost several times more.
    const HalfAngle hx = HalfAngleOf(x), hy = HalfAngleOf(y), hz = HalfAngleOf(z);
    return Quat(hy.c * hx.c * hz.c + hx.s * hy.s * hz.s,
                hy.c * hx.s * hz.c + hx.c * hy.s * hz.s,
                hx.c * hy.s * hz.c - hy.c * hx.s * hz.s,
                hy.c * hx.c * hz.s - hx.s * hy.s * hz.c);
}

float WrapAngle360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Vec3 EulerAngles(Quat q) {
    // Decomposes R = Ry * Rx * Rz; the x angle sits in the matrix's (1,2) entry.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    // cos(x) from the other two entries of its column: accurate near +-90 degrees, where
    // asin flattens out and a wide threshold would throw away y and z of a real rotation.
    const float cosX = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
    const float x = std::atan2(sinX, cosX);
    float y = 0.0f;
    float z = 0.0f;
    if (cosX > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapAngle360(x * kRadToDeg), WrapAngle360(y * kRadToDeg),
            WrapAngle360(z * kRadToDeg)};
}

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool IsFinite(Vec3 v) { return IsFinite(Vec2(v)) && std::isfinite(v.z); }
bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w); }

float Clamp(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), Clamp01(t)));
}

float MoveTowards(float current, float target, float maxDistance) {
    if (std::abs(target - current) <= maxDistance) return target;
    return current + (target > current ? maxDistance : -maxDistance);
}

template <typename V>
static V MoveTowardsVec(V current, V target, float maxDistance) {
    const V delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return MoveTowardsVec(current, target, maxDistance);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return MoveTowardsVec(current, target, maxDistance);
}

}  // namespace skyrun
