/*
 * Gives one side's view of a collision. The contact points are copied in, so it does not depend on
 * the caller's array, and both colliders are held through Ref.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>

#include "engine/core/Assert.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

Collision2D::Collision2D(Collider2D* other, Collider2D* own,
                         std::span<const ContactPoint2D> contacts, Vec2 relativeVelocity)
    : collider_(other), own_(own), relativeVelocity_(relativeVelocity) {
    // Clamped before the copy because contacts_ has a fixed size.
    count_ = std::min(contacts.size(), kMaxContacts);
    std::copy_n(contacts.begin(), count_, contacts_.begin());
}

ContactPoint2D Collision2D::GetContact(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    if (!SKYRUN_ASSERT(index >= 0 && static_cast<std::size_t>(index) < count_,
                       "Collision2D::GetContact past contactCount()"))
        return {};
    return contacts_[static_cast<std::size_t>(index)];
}

Collider2D* Collision2D::collider() const {
    return collider_.Get();
}

Collider2D* Collision2D::otherCollider() const {
    return own_.Get();
}

// Needs a live other collider, as do transform() and rigidbody().
GameObject& Collision2D::gameObject() const {
    return collider_->gameObject();
}

Transform& Collision2D::transform() const {
    return collider_->gameObject().transform();
}

Rigidbody2D* Collision2D::rigidbody() const {
    return collider_->attachedRigidbody();
}

}  // namespace skyrun
