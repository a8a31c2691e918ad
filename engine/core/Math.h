#pragma once
// Vector and rotation types with the game's conventions: left-handed, x right, y up, z away
// from the viewer, angles in degrees, blends clamped to [0, 1].
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace skyrun {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// The identity rotation.
inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }
// Rotation of `degrees` about `axis` (positive about z turns counter-clockwise on screen).
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
// Euler angles (degrees, each in [0, 360)) that Euler() maps back to `q`.
Vec3 EulerAngles(Quat q);
// Angle in [0, 360) equivalent to `degrees`.
float WrapAngle360(float degrees);
// Linear blend with the factor clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
// Normalised rotation blend along the shorter arc, factor clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
// Steps from `current` toward `target` by at most `maxDistance`.
float MoveTowards(float current, float target, float maxDistance);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
// Clamps `value` into [lo, hi].
// False for NaN or infinite parts: such values would spread through every later product.
bool IsFinite(Vec2 v);
bool IsFinite(Vec3 v);
bool IsFinite(Quat q);
float Clamp(float value, float lo, float hi);
float Clamp01(float value);
// A sum or product taken in 64 bits, brought back into int's range: scores and pay-outs
// saturate instead of wrapping into debts.
int ClampToInt(std::int64_t value);

}  // namespace skyrun
