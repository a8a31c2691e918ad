/*
 * Finds the world object under a screen point by meeting the camera ray with the z planes that
 * hold enabled colliders. For each plane, physics is asked which colliders cover the crossing
 * point, and the nearest crossing with a match wins. The planes are gathered again on each pick,
 * so moved colliders need no bookkeeping.
 */
#include "engine/ui/ColliderPicker.h"

#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace skyrun {

namespace {

// Depths closer than this count as one plane, both when gathering planes and when matching hits to
// them.
constexpr float kSamePlane = 1e-4f;

// The distinct z planes the enabled colliders lie in.
std::vector<float> ColliderPlanes(const World& world) {
    std::vector<float> planes;
    for (const Collider2D* collider : world.FindObjectsOfType<Collider2D>()) {
        if (!collider->isActiveAndEnabled()) continue;
        const float z = collider->transform().position().z;
        bool known = false;
        for (float plane : planes) known = known || std::fabs(plane - z) < kSamePlane;
        if (!known) planes.push_back(z);
    }
    return planes;
}

}  // namespace

WorldHit ColliderPicker::Pick(Vec2 screen) {
    const Camera* camera = Camera::main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    World* world = World::CurrentOrNull();
    if (!camera || !physics || !world) return {};
    const Ray ray = camera->ScreenPointToRay(screen);
    // A ray running along the planes has no single crossing, and the division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-6f) return {};
    WorldHit best;
    // Starts at the far clip plane and shrinks with each hit, so one test rejects both points out
    // of view and planes behind the best hit.
    float bestDistance = camera->farClipPlane;
    for (float z : ColliderPlanes(*world)) {
        // From z -10 with a ray direction z of 0.8, the plane at z 0 is met at distance 12.5.
        const float distance = (z - ray.origin.z) / ray.direction.z;
        if (distance < camera->nearClipPlane || distance > bestDistance) continue;
        const Vec3 point = ray.GetPoint(distance);
        // Within one plane the later collider wins, as later objects draw on top.
        for (Collider2D* hit : physics->OverlapPointAll({point.x, point.y}))
            if (std::fabs(hit->transform().position().z - z) < kSamePlane) {
                best = {&hit->gameObject(), point};
                bestDistance = distance;
            }
    }
    return best;
}

}  // namespace skyrun
