#pragma once
// The 2D physics world (Box2D inside): bodies, colliders and contacts, stepped at a fixed rate.
// Before each step it moves bodies whose objects were moved by transform; after it, it writes
// dynamic bodies back to their objects and delivers the step's contact messages.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/physics/ContactTracker.h"

class b2World;
class b2Body;
struct b2FixtureDef;
struct b2MassData;

namespace skyrun {

class Collider2D;
class Rigidbody2D;
class PhysicsContactListener;
class TriggerIndex;

class PhysicsWorld {
public:
    // The project's gravity: a head without thrust settles at about 5 units/s (gravity / 4,
    // against its 4 x frame-time blend toward zero), some two seconds from the ceiling down.
    static constexpr Vec2 kDefaultGravity{0.0f, -20.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running app, or nullptr.
    static PhysicsWorld* Current();
    // One fixed step of `seconds`, then the contact messages it produced.
    void FixedStep(float seconds);

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    // The enabled colliders under a world point (topmost first is not defined: creation order).
    std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // The first enabled collider under a world point, or nullptr.
    Collider2D* OverlapPoint(Vec2 point);
    // True while the two colliders overlap as of the last step.
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;
    // Moves every body to its object's current transform (steps and queries do this first).
    void SyncTransforms();
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    // The registered body nearest up the hierarchy from the collider's object, or nullptr.
    Rigidbody2D* FindOwner(const Collider2D& collider) const;
    // Takes the collider off its body; the next sync finds it a new one.
    void DetachCollider(Collider2D& collider);
    void RehomeCollider(Collider2D& collider, Rigidbody2D* owner);
    static bool ShapeFits(const Collider2D& collider, const ColliderShapes2D& shapes, Vec3 pose,
                          const glm::mat2& frame);
    void RebuildFixtures(Collider2D& collider, b2Body& body, Vec3 pose, const glm::mat2& frame);
    // A solid piece becomes a Box2D fixture, a trigger piece goes into the trigger index.
    void AttachPiece(Collider2D& collider, b2Body& body, const b2FixtureDef& def);
    void DestroyFixtures(Collider2D& collider);
    // Mass and inertia (about the body's origin) of every piece on `body` at density 1.
    void SumShapeMass(const Rigidbody2D& body, b2MassData& data) const;
    void WriteBackBodies();
    void CollectTriggerPairs(std::vector<ContactTracker::Pair>& out);
    void FindTriggerOverlaps(std::vector<ContactTracker::Pair>& out) const;
    void CollectSolidPairs(std::vector<ContactTracker::Pair>& out);

    static constexpr std::size_t kExpectedPairs = 128;
    static constexpr std::size_t kExpectedColliders = 256;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsContactListener> listener_;
    std::unique_ptr<TriggerIndex> triggers_;
    std::vector<ContactTracker::Pair> triggerPairs_;
    std::vector<ContactTracker::Pair> solidPairs_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    ContactTracker tracker_;
};

}  // namespace skyrun
