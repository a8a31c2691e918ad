/*
 * Runs the Box2D simulation and links it to the scene. A fixed step syncs transforms in, steps
 * Box2D, writes moved bodies back to their objects, gathers touching pairs and hands them to the
 * tracker, which sends the messages last. Solid pairs come from Box2D's contact list; pairs
 * involving a trigger come from the separate trigger index, tested against other triggers and
 * against solid fixtures. Colliders and bodies are held as raw pointers, so they must be removed
 * before they are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsContactListener.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerIndex.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace skyrun {

namespace {
PhysicsWorld* g_current = nullptr;
// Box2D's recommended solver iterations; the arena has few stacked bodies.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Relies on each fixture's user data holding its collider's address.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Collects the solid colliders whose shapes overlap one trigger piece.
class SolidQuery : public b2QueryCallback {
public:
    SolidQuery(const TriggerIndex::Piece& piece, std::vector<ContactTracker::Pair>& out)
        : piece_(piece), out_(out) {}
    // Box2D calls this for fixtures whose stored boxes meet the query box. Those boxes are padded,
    // so the exact shape test must follow. Returning true keeps the query going, even after a hit
    // or a skip.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* other = ColliderOf(fixture);
        // A trigger does not report solid shapes on its own body.
        if (fixture->GetBody() == piece_.body || !other->takesPartInContacts()) return true;
        if (b2TestOverlap(&piece_.shape(), 0, fixture->GetShape(), 0, piece_.transform(),
                          fixture->GetBody()->GetTransform()))
            out_.push_back({.a = piece_.collider, .b = other});
        return true;
    }

private:
    const TriggerIndex::Piece& piece_;
    std::vector<ContactTracker::Pair>& out_;
};
}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))),
      listener_(std::make_unique<PhysicsContactListener>()),
      triggers_(std::make_unique<TriggerIndex>()) {
    // Box2D keeps only the raw pointer, so listener_ must live as long as the world steps.
    world_->SetContactListener(listener_.get());
    // Room for a busy arena from the start, so its first waves do not grow the lists mid-play.
    triggerPairs_.reserve(kExpectedPairs);
    solidPairs_.reserve(kExpectedPairs);
    bodies_.reserve(kExpectedColliders);
    colliders_.reserve(kExpectedColliders);
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world; they must not reach into it afterwards.
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        // Only the pointer is dropped; the b2World frees its bodies and fixtures when it is
        // destroyed.
        body->body_ = nullptr;
    }
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->owner_ = nullptr;
        collider->ownBody_ = nullptr;
        collider->fixtures_.clear();
        collider->triggerPieces_.clear();
    }
    // A world created later may already be the current one and must stay so.
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

void PhysicsWorld::FixedStep(float seconds) {
    SyncTransforms();
    // Step() fills this list through BeginContact, so it is emptied just before. Left over entries
    // would give a new contact the velocity of an old one.
    listener_->Clear();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteBackBodies();
    // Reused every step so a steady frame allocates nothing.
    triggerPairs_.clear();
    solidPairs_.clear();
    CollectTriggerPairs(triggerPairs_);
    CollectSolidPairs(solidPairs_);
    tracker_.Update(triggerPairs_, solidPairs_);
    // Messages last: the world is unlocked and every pair was read, so handlers may do anything.
    World::DispatchScope scope(World::CurrentOrNull());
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
        // Solid pieces are fixtures and trigger pieces live in the index, so both are asked. One
        // hit is enough, which lists a capsule once even where its pieces overlap.
        const bool inside =
            std::any_of(collider->fixtures_.begin(), collider->fixtures_.end(),
                        [&](const b2Fixture* f) { return f->TestPoint(p); }) ||
            std::any_of(collider->triggerPieces_.begin(), collider->triggerPieces_.end(),
                        [&](int id) { return triggers_->TestPoint(id, p); });
        if (inside) hits.push_back(collider);
    }
    return hits;
}

// Where several colliders overlap, the first in colliders_ order wins; depth plays no part.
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
        // A sleeping body did not move in the step, so its object is where it was.
        if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        Transform& transform = rb->gameObject().transform();
        const Pose2D now = Pose2D::Of(transform);
        const b2Vec2 p = body->GetPosition();
        const Pose2D moved{Vec2(p.x, p.y), body->GetAngle() * kRadToDeg};
        // Skipping an unchanged pose avoids needless writes to the transform.
        if (!moved.DiffersFrom(now)) continue;
        // Physics has no depth, so the object's own z is kept.
        transform.SetPosition(Vec3(p.x, p.y, transform.position().z));
        // Only the change in angle is applied, about the world z axis, so tilt around the other
        // axes survives. An object at 20 degrees whose body is at 30 is turned by 10.
        if (!rb->fixedRotation())
            transform.SetRotation(AngleAxis(moved.angle - now.angle, Vec3(0, 0, 1)) *
                                  transform.rotation());
    }
}

void PhysicsWorld::CollectTriggerPairs(std::vector<ContactTracker::Pair>& out) {
    // Comes first because both searches below read the index's pieces.
    triggers_->Refresh();
    FindTriggerOverlaps(out);
    // The overlap search above covers trigger against trigger; this loop adds trigger against
    // solid. A trigger with several pieces may add the same pair repeatedly, and the tracker
    // merges those.
    for (Collider2D* trigger : colliders_) {
        if (trigger->triggerPieces_.empty() || !trigger->takesPartInContacts()) continue;
        for (int piece : trigger->triggerPieces_) {
            SolidQuery query(triggers_->piece(piece), out);
            world_->QueryAABB(&query, triggers_->piece(piece).box);
        }
    }
}

void PhysicsWorld::FindTriggerOverlaps(std::vector<ContactTracker::Pair>& out) const {
    triggers_->ForEachOverlap([&](const TriggerIndex::Piece& x, const TriggerIndex::Piece& y) {
        // Triggers on the same body do not report each other.
        if (x.body == y.body) return;
        // The trigger registered first reports the pair.
        const bool xFirst = x.collider->handleId().index < y.collider->handleId().index;
        const TriggerIndex::Piece& mine = xFirst ? x : y;
        const TriggerIndex::Piece& theirs = xFirst ? y : x;
        if (!mine.collider->takesPartInContacts() || !theirs.collider->takesPartInContacts())
            return;
        // The index offers candidates; this exact test on the shapes decides.
        if (b2TestOverlap(&mine.shape(), 0, &theirs.shape(), 0, mine.transform(),
                          theirs.transform()))
            out.push_back({.a = mine.collider, .b = theirs.collider});
    });
}

void PhysicsWorld::CollectSolidPairs(std::vector<ContactTracker::Pair>& out) {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose padded boxes overlap while the shapes are still apart.
        if (!contact->IsTouching()) continue;
        ContactTracker::Pair pair{.a = ColliderOf(contact->GetFixtureA()),
                                  .b = ColliderOf(contact->GetFixtureB())};
        if (!pair.a->takesPartInContacts() || !pair.b->takesPartInContacts()) continue;
        b2WorldManifold manifold;
        // The contact stores its manifold in local coordinates; this converts points and normal to
        // world space. The normal runs from fixture A to fixture B, matching the pair's a and b.
        contact->GetWorldManifold(&manifold);
        // The count is read from the local manifold because the world one does not carry it.
        pair.pointCount = std::min(contact->GetManifold()->pointCount, 2);
        for (int i = 0; i < pair.pointCount; ++i)
            pair.points[i] = {Vec2(manifold.points[i].x, manifold.points[i].y),
                              Vec2(manifold.normal.x, manifold.normal.y)};
        // A contact begun in an earlier step has no meeting, so the bodies' present velocities are
        // used. For a pair already in the touching set the value goes unread, since only a new key
        // queues an event.
        if (!listener_->FindMeeting(pair.a, pair.b, pair.relativeVelocity)) {
            const b2Vec2 v = contact->GetFixtureB()->GetBody()->GetLinearVelocity() -
                             contact->GetFixtureA()->GetBody()->GetLinearVelocity();
            pair.relativeVelocity = {v.x, v.y};
        }
        out.push_back(pair);
    }
}

}  // namespace skyrun
