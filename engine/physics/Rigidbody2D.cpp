/*
 * Keeps a body's settings in plain fields and mirrors them onto a Box2D body that exists only
 * while a world has the component registered. Enabling registers it: the world creates the Box2D
 * body and calls ApplySettings. Disabling or destroying it unregisters it, and the world first
 * copies both velocities back into the fields. Setters can therefore be called in either state.
 * Angles are in degrees here and converted to radians for Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // RemoveBody clears world_, so this does nothing if OnDisable has already run.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // Box2D recomputes mass from the fixtures when the type changes, so mass_ has to be put back.
    ApplyMass();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vec2 Rigidbody2D::velocity() const {
    // While a body exists, steps change its velocity without touching velocity_, so the field is
    // read only without one.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!SKYRUN_ASSERT(IsFinite(velocity), "body velocity is not finite")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!SKYRUN_ASSERT(std::isfinite(degreesPerSecond), "body spin is not finite")) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!SKYRUN_ASSERT(std::isfinite(scale), "body gravity scale is not finite")) return;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale; a sleeping one would stay where it is.
    body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (!body_) return;
    body_->SetFixedRotation(fixed);
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    if (!SKYRUN_ASSERT(std::isfinite(mass), "body mass is not finite")) return;
    // Zero or negative mass becomes 1, which keeps the division by mass_ in AddForce valid.
    mass_ = mass > 0.0f ? mass : 1.0f;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!SKYRUN_ASSERT(std::isfinite(drag), "body drag is not finite")) return;
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!SKYRUN_ASSERT(IsFinite(force), "force on a body is not finite")) return;
    if (!body_) {
        // An impulse is kept as velocity for the next registration: 6 on a mass of 2 adds 3. A
        // plain force needs a step to act in, so it is dropped.
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
        return;
    }
    const b2Vec2 f(force.x, force.y);
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(f, true);
    else
        body_->ApplyForceToCenter(f, true);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) {
        const Vec3 p = gameObject().transform().position();
        return {p.x, p.y};
    }
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::ApplySettings() {
    // The type comes first because a new Box2D body is static and ignores velocities. Fixed
    // rotation also precedes the spin, since changing it zeroes the angular velocity.
    body_->SetType(ToBox2D(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(fixedRotation_);
    body_->SetLinearDamping(drag_);
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body_->SetAngularVelocity(angularVelocity_ * kDegToRad);
    body_->SetEnabled(simulated_);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Summed from the pieces rather than read from Box2D: trigger pieces are not fixtures, yet
    // they weigh in like the solid ones.
    b2MassData data;
    world_->SumShapeMass(*this, data);
    // Scales inertia from density 1 to the wanted mass: pieces summing to 4 with mass_ 2 halve it.
    // Without pieces the divisor is 1, which avoids dividing by zero.
    const float shapeMass = data.mass > 0.0f ? data.mass : 1.0f;
    data.I = fixedRotation_ ? 0.0f : data.I * (mass_ / shapeMass);
    data.mass = mass_;
    // The centre of mass stays on the body's origin, the point SumShapeMass measures inertia
    // about, so uneven colliders do not shift it.
    data.center = b2Vec2(0.0f, 0.0f);
    body_->SetMassData(&data);
}

}  // namespace skyrun
