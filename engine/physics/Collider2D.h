#pragma once
// The contact area of an object: solid or trigger, with an offset. It belongs to the nearest
// Rigidbody2D on its object or up the hierarchy; with none at all it is static and follows its
// object's transform. Contact messages go to its own object and to its body's object.
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape2D.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace skyrun {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape from the object's position, in the object's axes.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // The body this collider belongs to, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // True when the world point lies inside this (enabled) collider.
    bool OverlapPoint(Vec2 worldPoint) const;
    // True while this collider and `other` overlap as of the last physics step.
    bool IsTouching(const Collider2D& other) const;

    // Engine side: registered, enabled, on an active object and on a simulated body.
    bool takesPartInContacts() const;

    void OnEnable() override;
    void OnDisable() override;

    // The pieces of this collider in its own frame, before the object's scale.
    virtual ColliderShapes2D Shapes() const = 0;

protected:
    Collider2D() = default;
    // Subclasses call this when their size changes, so the physics shape is rebuilt.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    // The body the fixtures hang on: the owner's, or a static one of this collider's own.
    Rigidbody2D* owner_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*, RecyclingAllocator<b2Fixture*>> fixtures_;
    // A trigger's pieces live in the world's trigger index instead of Box2D fixtures.
    std::vector<int, RecyclingAllocator<int>> triggerPieces_;
    bool isTrigger_ = false;
    Vec2 offset_{0.0f, 0.0f};
    bool shapeDirty_ = true;
    // Pose relative to the owning body (and scale) the current fixtures were built for.
    Vec3 builtPose_{0.0f, 0.0f, 0.0f};  // x, y, angle in degrees
    glm::mat2 builtFrame_{1.0f};
    // The last pose or scale asked for was absurd, and that was said once.
    bool shapeRefused_ = false;
};

}  // namespace skyrun
