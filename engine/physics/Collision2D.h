#pragma once
// What OnCollisionEnter2D receives: the other collider and object, where and how fast they met.
#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace skyrun {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point{0.0f, 0.0f};
    // Points from the other collider toward this side's collider.
    Vec2 normal{0.0f, 0.0f};
};

class Collision2D {
public:
    // Two points at most, as Box2D reports them for a pair of convex pieces.
    static constexpr std::size_t kMaxContacts = 2;

    // Points past the second are left out.
    Collision2D(Collider2D* other, Collider2D* own, std::span<const ContactPoint2D> contacts,
                Vec2 relativeVelocity);

    // The other collider (as in the usual engine convention, `collider` is the incoming one).
    Collider2D* collider() const;
    // This side's collider.
    Collider2D* otherCollider() const;
    // The other collider's object, transform and body (nullptr for a static collider).
    GameObject& gameObject() const;
    Transform& transform() const;
    Rigidbody2D* rigidbody() const;
    std::span<const ContactPoint2D> contacts() const { return {contacts_.data(), count_}; }
    int contactCount() const { return static_cast<int>(count_); }
    // Asking past contactCount() is an assert and gives an empty point.
    ContactPoint2D GetContact(int index) const;
    // Velocity of the other side relative to this side when they met.
    Vec2 relativeVelocity() const { return relativeVelocity_; }

private:
    Ref<Collider2D> collider_;
    Ref<Collider2D> own_;
    std::array<ContactPoint2D, kMaxContacts> contacts_{};
    std::size_t count_ = 0;
    Vec2 relativeVelocity_;
};

}  // namespace skyrun
