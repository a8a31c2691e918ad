/*
 * Flies the head forward in small steps from a snapshot of its controller. The constructor copies
 * position, speeds, walls, gravity and wind, so stepping no longer reads the controller. Pulls
 * must be added before the steps that should feel them. Step returns a new state and leaves the
 * flight unchanged, so many futures can be tried from the same start.
 */
#include "game/autoplay/HeadFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/arena/JetpackRules.h"
#include "game/arena/PlayerControllerBase.h"
#include "game/autoplay/Hazard.h"
#include "game/enemies/VacuumScript.h"

namespace skyrun {

HeadFlight::HeadFlight(const PlayerControllerBase& head)
    : speed_(head.speed),
      rise_(head.speed * head.riseMultiplier),
      gravityScale_(head.acceleration),
      boundXMin_(head.boundXMin),
      boundXMax_(head.boundXMax) {
    const Transform& t = head.transform();
    now_.position = Vec2(t.position());
    if (head.myRigidBody) now_.velocity = head.myRigidBody->velocity();
    if (const auto* body = head.gameObject().GetComponent<CircleCollider2D>()) {
        const Vec3 scale = t.lossyScale();
        radius_ = body->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    }
    if (const PhysicsWorld* physics = PhysicsWorld::Current()) gravity_ = physics->gravity();
    if (head.CurrentZone() == ZoneType::Wind)
        wind_ = Vec2(head.WindDirection() * Vec3(1.0f, 0.0f, 0.0f)) * JetpackRules::kWindStrength;
    // Held by a zone it entered: the pull goes on wherever the head is looked ahead to.
    if (head.CurrentZone() == ZoneType::Vacuum)
        AddPull(Vec2(head.VacuumCenterPosition()), Hazard::kForever);
}

void HeadFlight::AddPull(Vec2 centre, float radius) {
    // Further pulls are dropped without notice. The pull of a zone already holding the head is
    // added in the constructor and so has the first slot.
    if (pullCount_ >= static_cast<int>(pulls_.size())) return;
    pulls_[static_cast<std::size_t>(pullCount_++)] = {centre, radius};
}

const HeadFlight::Pull* HeadFlight::PullAt(Vec2 position) const {
    for (int i = 0; i < pullCount_; ++i) {
        const Pull& pull = pulls_[static_cast<std::size_t>(i)];
        // The head's edge is enough to be caught. The first match wins, so pulls do not add up,
        // and one with an endless radius in the first slot hides the rest.
        if (glm::length(pull.centre - position) <= pull.radius + radius_) return &pull;
    }
    return nullptr;
}

Vec2 HeadFlight::Drift(Vec2 position) const {
    const Pull* pull = PullAt(position);
    if (!pull) return {0.0f, 0.0f};
    const Vec2 toCentre = pull->centre - position;
    const float distance = glm::length(toCentre);
    return distance > 0.0f ? toCentre / distance * VacuumScript::kPullSpeed : Vec2(0.0f, 0.0f);
}

HeadFlight::State HeadFlight::Step(State from, bool left, bool right, float dt) const {
    Vec2 target = JetpackRules::Thrust(right, left, speed_, rise_);
    if (from.position.y > JetpackRules::kCeiling) target.y = 0.0f;
    target += wind_;
    State next = from;
    const bool falls = from.position.y >= JetpackRules::kGravityFloor;
    next.velocity += gravity_ * ((falls ? gravityScale_ : 0.0f) * dt);
    // The position moves with the velocity before it is blended toward the thrust, so a change of
    // hold shows in the position one step later.
    next.position += next.velocity * dt;
    // The cap keeps a long step from overshooting the target velocity.
    next.velocity = Lerp(next.velocity, target, std::min(JetpackRules::kSteerRate * dt, 1.0f));
    if (const Pull* pull = PullAt(next.position)) {
        const Vec2 toCentre = pull->centre - next.position;
        const float distance = glm::length(toCentre);
        const float step = VacuumScript::kPullSpeed * dt;
        // Within one step of the centre the head lands on it, which also avoids dividing by a zero
        // distance.
        next.position = distance <= step ? pull->centre : next.position + toCentre / distance * step;
    }
    // Clamped last, so the pull cannot carry the head through a wall either.
    next.position.x = Clamp(next.position.x, boundXMin_, boundXMax_);
    return next;
}

}  // namespace skyrun
