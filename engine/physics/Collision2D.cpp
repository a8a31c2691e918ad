#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

Collision2D::Collision2D(Collider2D* other, Collider2D* own, std::vector<ContactPoint2D> contacts,
                         Vec2 relativeVelocity)
    : collider_(other),
      own_(own),
      contacts_(std::move(contacts)),
      relativeVelocity_(relativeVelocity) {}

Collider2D* Collision2D::collider() const {
    return collider_.Get();
}

Collider2D* Collision2D::otherCollider() const {
    return own_.Get();
}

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
