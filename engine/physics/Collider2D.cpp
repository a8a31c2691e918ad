/*
 * Ties a component to the current physics world: enabling adds it, while disabling or destroying
 * it takes it out. Edits to the trigger flag, offset or size mark the shape dirty and ask the
 * world to sync it. Point and touch queries answer false while there is no world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace skyrun {

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Set before the sync so the world sees it; with no world yet, the flag alone records the
    // change.
    shapeDirty_ = true;
    if (world_) world_->SyncCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return owner_;
}

bool Collider2D::takesPartInContacts() const {
    return world_ && isActiveAndEnabled() && (!fixtures_.empty() || !triggerPieces_.empty()) &&
           (!owner_ || owner_->simulated());
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!world_) return false;
    for (Collider2D* hit : world_->OverlapPointAll(worldPoint))
        if (hit == this) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return world_ && world_->AreTouching(*this, other);
}

}  // namespace skyrun
