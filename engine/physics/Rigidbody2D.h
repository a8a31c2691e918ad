#pragma once
// A 2D physics body on its object: a dynamic body moves the object, a kinematic or static one
// follows it. Colliders on the object and on children without a body of their own belong to it.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace skyrun {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : bodyType_(type) {}
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // Kinematic when true, dynamic when false.
    void SetIsKinematic(bool kinematic);

    // Linear velocity in units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Angular velocity in degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Multiplies the world's gravity for this body (0: no fall).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // A body that is not simulated keeps its place, does not move and has no contacts.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // A body with fixed rotation never turns from contacts; its object's rotation is its own.
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // Mass in kilograms (default 1, whatever the colliders' sizes).
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear damping (velocity loss per second, 0 by default).
    float drag() const { return drag_; }
    void SetDrag(float drag);

    // Pushes the body: a force acts over the next step, an impulse changes velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // The body's world position as the physics world sees it (the object's after each step).
    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Copies every setting onto the Box2D body.
    void ApplySettings();
    // Box2D derives mass from shapes; this keeps the body at `mass_` whatever its colliders.
    void ApplyMass();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vec2 velocity_{0.0f, 0.0f};
    float angularVelocity_ = 0.0f;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;
    bool fixedRotation_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
};

}  // namespace skyrun
