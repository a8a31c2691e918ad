#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
PhysicsWorld* g_current = nullptr;
// Box2D's recommended solver iterations; the arena has few stacked bodies.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Collects the fixtures whose boxes overlap a query box.
class FixtureQuery : public b2QueryCallback {
public:
    explicit FixtureQuery(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))),
      listener_(std::make_unique<PhysicsContactListener>()) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world; they must not reach into it afterwards.
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->owner_ = nullptr;
        collider->ownBody_ = nullptr;
        collider->fixtures_.clear();
    }
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

void PhysicsWorld::FixedStep(float seconds) {
    SyncTransforms();
    listener_->Clear();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBackBodies();
    std::vector<ContactTracker::Pair> triggers;
    std::vector<ContactTracker::Pair> solids;
    CollectTriggerPairs(triggers);
    CollectSolidPairs(solids);
    tracker_.Update(triggers, solids);
    // Messages last: the world is unlocked and every pair was read, so handlers may do anything.
    tracker_.Deliver();
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point) {
    SyncTransforms();
    std::vector<Collider2D*> hits;
    const b2Vec2 p(point.x, point.y);
    for (Collider2D* collider : colliders_) {
        if (!collider->takesPartInContacts()) continue;
        const bool inside = std::any_of(collider->fixtures_.begin(), collider->fixtures_.end(),
                                        [&](const b2Fixture* f) { return f->TestPoint(p); });
        if (inside) hits.push_back(collider);
    }
    return hits;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point) {
    std::vector<Collider2D*> hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool PhysicsWorld::AreTouching(const Collider2D& a, const Collider2D& b) const {
    return tracker_.AreTouching(a, b);
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) continue;
        Transform& transform = rb->gameObject().transform();
        const Pose2D now = Pose2D::Of(transform);
        const b2Vec2 p = body->GetPosition();
        const Pose2D moved{Vec2(p.x, p.y), body->GetAngle() * kRadToDeg};
        if (!moved.DiffersFrom(now)) continue;
        transform.SetPosition(Vec3(p.x, p.y, transform.position().z));
        if (!rb->fixedRotation())
            transform.SetRotation(AngleAxis(moved.angle - now.angle, Vec3(0, 0, 1)) *
                                  transform.rotation());
    }
}

void PhysicsWorld::CollectTriggerPairs(std::vector<ContactTracker::Pair>& out) {
    std::vector<b2Fixture*> candidates;
    for (Collider2D* trigger : colliders_) {
        if (!trigger->isTrigger() || !trigger->takesPartInContacts()) continue;
        for (b2Fixture* mine : trigger->fixtures_) {
            candidates.clear();
            FixtureQuery query(candidates);
            world_->QueryAABB(&query, mine->GetAABB(0));
            for (b2Fixture* theirs : candidates) {
                Collider2D* other = ColliderOf(theirs);
                if (other == trigger || theirs->GetBody() == mine->GetBody()) continue;
                // Two triggers find each other; the one registered first reports the pair.
                if (other->isTrigger() && other->handleId().index < trigger->handleId().index)
                    continue;
                if (!other->takesPartInContacts()) continue;
                if (b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0,
                                  mine->GetBody()->GetTransform(),
                                  theirs->GetBody()->GetTransform()))
                    out.push_back({.a = trigger, .b = other});
            }
        }
    }
}

void PhysicsWorld::CollectSolidPairs(std::vector<ContactTracker::Pair>& out) {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        ContactTracker::Pair pair{.a = ColliderOf(contact->GetFixtureA()),
                                  .b = ColliderOf(contact->GetFixtureB())};
        if (!pair.a->takesPartInContacts() || !pair.b->takesPartInContacts()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        pair.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < pair.pointCount; ++i)
            pair.points[i] = {Vec2(manifold.points[i].x, manifold.points[i].y),
                              Vec2(manifold.normal.x, manifold.normal.y)};
        if (!listener_->FindMeeting(pair.a, pair.b, pair.relativeVelocity)) {
            const b2Vec2 v = contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                             contact->GetFixtureA()->GetBody()->GetLinearVelocity();
            pair.relativeVelocity = {v.x, v.y};
        }
        out.push_back(pair);
    }
}

}  // namespace skyrun
