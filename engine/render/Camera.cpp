/*
 * Tracks enabled cameras in a shared list and converts points between world, viewport and screen
 * space. OnEnable and OnDisable maintain the list that main and allCameras read. The world and
 * viewport conversions mirror each other through the same half-height and aspect factors; the
 * screen variants add only a scaling by the game view's size, and ScreenPointToRay builds on them.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {

std::vector<Camera*>& Registry() {
    // Built at first use, so the list exists before any camera registers.
    static std::vector<Camera*> cameras;
    return cameras;
}

// Depth stays away from zero so points at the camera plane don't divide by nothing.
float SafeDepth(float z) {
    constexpr float kEpsilon = 1e-6f;
    // The sign is kept, so a point just behind the camera plane is still treated as behind it.
    if (std::fabs(z) < kEpsilon) return z < 0 ? -kEpsilon : kEpsilon;
    return z;
}

}  // namespace

void Camera::OnEnable() {
    Registry().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Registry(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Registry()) {
        if (camera->CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = Registry();
    // The sort is stable and works on a copy: cameras of equal depth stay in the order they were
    // enabled, and main's search order is untouched.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse. The translation applies first, bringing
    // the camera to the origin before the world is turned.
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    return rotation * glm::translate(Mat4(1.0f), -t.position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    const Vec3 view = glm::conjugate(t.rotation()) * (world - t.position());
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float z = SafeDepth(view.z);
    const float x = view.x / (z * halfHeight * aspect());
    const float y = view.y / (z * halfHeight);
    // The unclamped depth is returned for use by ViewportToWorldPoint. With a 60 degree view,
    // halfHeight is about 0.577, so a view-space point at y 0.577 and depth 1 gives viewport y 1,
    // the top edge.
    return {0.5f + 0.5f * x, 0.5f + 0.5f * y, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = transform();
    const float halfHeight = std::tan(fieldOfView * 0.5f * kDegToRad);
    const float z = viewport.z;
    // Undoes the projection at the given depth; a depth of 0 collapses every viewport point onto
    // the camera's position.
    const Vec3 view{(viewport.x * 2.0f - 1.0f) * z * halfHeight * aspect(),
                    (viewport.y * 2.0f - 1.0f) * z * halfHeight, z};
    return t.position() + t.rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(Screen::width()),
            screen.y / static_cast<float>(Screen::height()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(Screen::width()),
            viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = transform().position();
    // Any positive depth would give the same direction, since the offset is normalized afterwards.
    const Vec3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace skyrun
