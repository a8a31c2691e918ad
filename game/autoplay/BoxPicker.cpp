#include "game/autoplay/BoxPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/JetpackRules.h"
#include "game/arena/LootScript.h"
#include "game/autoplay/HazardScan.h"
#include "game/autoplay/HeadFlight.h"
#include "game/common/Tags.h"

namespace skyrun {

namespace {

// The way to a box is looked along in steps this long.
constexpr float kWayStep = 0.25f;
// Over a box the band is narrow, so the head drops right onto it.
constexpr float kBoxSlack = 0.3f;
// Aligned this closely in x (as close as the seeker steers sideways), the head drops onto a
// low box instead of crossing over.
constexpr float kOverBox = 1.0f;

bool Standing(const Hazard& hazard) {
    return hazard.velocity == Vec2(0.0f, 0.0f) && hazard.acceleration == Vec2(0.0f, 0.0f) &&
           hazard.spread == 0.0f;
}

}  // namespace

bool BoxPicker::Pick(const HeadFlight& flight, const std::vector<Hazard>& hazards,
                     const Vec2* star, GoalSeeker::Goal& goal) {
    const Vec2 head = flight.Now().position;
    const float room = flight.radius() + kMargin;
    const float starDistance = star ? glm::length(*star - head) : Hazard::kForever;
    LootScript* best = nullptr;
    float bestDistance = kReach;
    Vec2 bestAt{0.0f, 0.0f};
    float bestTop = 0.0f;
    World::Current().ForEachActiveObject([&](GameObject& object) {
        if (!object.CompareTag(Tags::kLootBox)) return;
        LootScript* box = object.GetComponent<LootScript>();
        Vec2 at{0.0f, 0.0f};
        float top = 0.0f;
        if (!box || box->IsOpened() || !Target(*box, at, top)) return;
        const float distance = glm::length(at - head);
        const float leeway = box == chosen_.Get() ? kStickiness : 0.0f;
        if (distance >= bestDistance || distance > starDistance + leeway) return;
        // The head may fly straight, or cross over first and drop onto the box.
        const Vec2 over{at.x, std::max(head.y, top)};
        if (!ClearWay(hazards, at, at, room) || !ClearWay(hazards, head, at, room) ||
            !ClearWay(hazards, head, over, room) || !ClearWay(hazards, over, at, room))
            return;
        best = box;
        bestDistance = distance;
        bestAt = at;
        bestTop = top;
    });
    chosen_ = best;
    if (!best) return false;
    goal = GoalFor(head, bestAt, bestTop);
    return true;
}

bool BoxPicker::Target(const LootScript& box, Vec2& at, float& top) {
    const Collider2D* contact = box.myCollider.Get();
    Vec2 a{0.0f, 0.0f}, b{0.0f, 0.0f};
    float radius = 0.0f;
    if (!contact || !contact->enabled() || !HazardScan::Capsule(*contact, a, b, radius)) return false;
    at = 0.5f * (a + b);
    top = std::max(a.y, b.y) + radius;
    return true;
}

GoalSeeker::Goal BoxPicker::GoalFor(Vec2 head, Vec2 at, float top) {
    GoalSeeker::Goal goal;
    goal.slack = kBoxSlack;
    goal.at = at;
    if (at.y >= JetpackRules::kGravityFloor) return goal;
    // Low down: over the box, drop until its top; elsewhere cross over it higher up.
    goal.at.y = std::fabs(head.x - at.x) <= kOverBox ? top : std::max(kCrossingHeight, top);
    return goal;
}

bool BoxPicker::ClearWay(const std::vector<Hazard>& hazards, Vec2 from, Vec2 to, float room) {
    const float length = glm::length(to - from);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kWayStep)));
    for (const Hazard& hazard : hazards) {
        if (!Standing(hazard)) continue;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            if (hazard.Clearance(point, 0.0f) < room) return false;
        }
    }
    return true;
}

}  // namespace skyrun
