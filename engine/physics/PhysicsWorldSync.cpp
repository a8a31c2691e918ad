// The physics world's side of bodies and colliders: creating and removing them and keeping
// Box2D in step with the objects' transforms.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerIndex.h"
#include "engine/scene/GameObject.h"

namespace skyrun {

namespace {
constexpr float kScaleTolerance = 1e-5f;
// Smallest circle radius Box2D gets; a zero radius would give a shape with no mass.
constexpr float kMinRadius = 1e-3f;
// Farther than any play goes: past it Box2D's hull and area sums lose every digit or overflow.
constexpr float kFarthest = 1e6f;

b2Body* CreateBodyAt(b2World& world, const Pose2D& pose) {
    b2BodyDef def;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle * kDegToRad;
    return world.CreateBody(&def);
}

Pose2D PoseOf(const b2Body& body) {
    const b2Vec2 p = body.GetPosition();
    return {Vec2(p.x, p.y), body.GetAngle() * kRadToDeg};
}

void MoveBodyTo(b2Body& body, const Pose2D& pose) {
    if (!pose.DiffersFrom(PoseOf(body))) return;
    body.SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle * kDegToRad);
    // A teleported dynamic body must fall again; kinematic ones moved by transform may sleep,
    // which keeps them out of Box2D's solver (the trigger pass does not need them awake).
    if (body.GetType() == b2_dynamicBody) body.SetAwake(true);
}

// The object's pose in the frame of `body`: x, y and the angle in degrees.
Vec3 PoseOnBody(const b2Body& body, const Transform& transform) {
    const Pose2D world = Pose2D::Of(transform);
    const b2Vec2 local = b2MulT(body.GetTransform(), b2Vec2(world.position.x, world.position.y));
    return {local.x, local.y, world.angle - body.GetAngle() * kRadToDeg};
}

// How the object's full transform (scale, and any turn about x or y that mirrors it, as its
// sprite is drawn) lays its shape out in the plane, relative to the turn its body takes.
glm::mat2 ShapeFrame(const Transform& transform) {
    const Mat4 m = transform.localToWorld();
    const glm::mat2 plane{Vec2(m[0]), Vec2(m[1])};
    const float angle = Pose2D::Of(transform).angle * kDegToRad;
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::mat2 unturn(c, -s, s, c);
    return unturn * plane;
}

bool FramesDiffer(const glm::mat2& a, const glm::mat2& b) {
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 2; ++row)
            if (std::fabs(a[col][row] - b[col][row]) > kScaleTolerance) return true;
    return false;
}

// A point of a shape, moved into the body's frame: offset and frame, then the relative pose.
b2Vec2 PlacePoint(Vec2 point, Vec2 offset, const glm::mat2& frame, Vec3 pose) {
    const Vec2 local = frame * (point + offset);
    const float c = std::cos(pose.z * kDegToRad);
    const float s = std::sin(pose.z * kDegToRad);
    return {pose.x + c * local.x - s * local.y, pose.y + s * local.x + c * local.y};
}

bool Placeable(b2Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) < kFarthest &&
           std::fabs(point.y) < kFarthest;
}

float PolygonArea(std::span<const b2Vec2> points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2 a = points[i];
        const b2Vec2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}
}  // namespace

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    rb.body_ = CreateBodyAt(*world_, Pose2D::Of(rb.gameObject().transform()));
    rb.ApplySettings();
    bodies_.push_back(&rb);
    // A collider keeps the body beside it without searching (see FindOwner); one added beside
    // that body may come first on the object, so those colliders search again.
    for (Collider2D* collider : colliders_)
        if (collider->owner_ && &collider->owner_->gameObject() == &rb.gameObject())
            DetachCollider(*collider);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (rb.world_ != this) return;
    // Its colliders fall back to static bodies (or a body further up) at the next sync.
    for (Collider2D* collider : colliders_)
        if (collider->owner_ == &rb) DetachCollider(*collider);
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    std::erase(bodies_, &rb);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
    SyncCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.world_ != this) return;
    tracker_.Forget(collider);
    DestroyFixtures(collider);
    if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    collider.owner_ = nullptr;
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
    MoveBodyTo(*rb.body_, Pose2D::Of(rb.gameObject().transform()));
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    Rigidbody2D* owner = FindOwner(collider);
    if (owner != collider.owner_ || (!owner && !collider.ownBody_)) RehomeCollider(collider, owner);
    const Transform& transform = collider.gameObject().transform();
    b2Body* body = owner ? owner->body_ : collider.ownBody_;
    if (!owner) MoveBodyTo(*body, Pose2D::Of(transform));
    // A body of the collider's own object (its static one or a Rigidbody2D beside it) stands at
    // the object's pose, so only a collider below its body's object sits off the body's origin.
    const bool onOwnObject = !owner || &owner->gameObject() == &collider.gameObject();
    const Vec3 pose = onOwnObject ? Vec3(0.0f) : PoseOnBody(*body, transform);
    const glm::mat2 frame = ShapeFrame(transform);
    const bool moved = Pose2D{Vec2(pose), pose.z}.DiffersFrom(
                           Pose2D{Vec2(collider.builtPose_), collider.builtPose_.z}) ||
                       FramesDiffer(frame, collider.builtFrame_);
    if (collider.shapeDirty_ || moved)
        RebuildFixtures(collider, *body, pose, frame);
    else
        collider.shapeRefused_ = false;  // back where its shape was built
}

Rigidbody2D* PhysicsWorld::FindOwner(const Collider2D& collider) const {
    // A body beside the collider stays the nearest one until AddBody or RemoveBody detach it;
    // re-parenting cannot change that, so only colliders owned from further up search.
    if (collider.owner_ && &collider.owner_->gameObject() == &collider.gameObject())
        return collider.owner_;
    for (const Transform* t = &collider.gameObject().transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get());
                body && body->world_ == this)
                return body;
    return nullptr;
}

void PhysicsWorld::DetachCollider(Collider2D& collider) {
    DestroyFixtures(collider);
    collider.owner_ = nullptr;
}

void PhysicsWorld::RehomeCollider(Collider2D& collider, Rigidbody2D* owner) {
    DestroyFixtures(collider);
    if (owner && collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    } else if (!owner && !collider.ownBody_) {
        collider.ownBody_ = CreateBodyAt(*world_, Pose2D::Of(collider.gameObject().transform()));
    }
    collider.owner_ = owner;
}

// Every piece placed where the transform asks lies at a sane place with a sane size.
bool PhysicsWorld::ShapeFits(const Collider2D& collider, const ColliderShapes2D& shapes, Vec3 pose,
                             const glm::mat2& frame) {
    const float s = std::max(glm::length(frame[0]), glm::length(frame[1]));
    for (const ColliderShape2D& shape : shapes) {
        if (!Placeable(PlacePoint(shape.center, collider.offset(), frame, pose))) return false;
        if (shape.kind == ColliderShape2D::Kind::Circle &&
            !(std::isfinite(shape.radius * s) && shape.radius * s < kFarthest))
            return false;
        for (const Vec2 corner : shape.points())
            if (!Placeable(PlacePoint(corner, collider.offset(), frame, pose))) return false;
    }
    return true;
}

void PhysicsWorld::RebuildFixtures(Collider2D& collider, b2Body& body, Vec3 pose,
                                   const glm::mat2& frame) {
    const ColliderShapes2D shapes = collider.Shapes();
    if (!ShapeFits(collider, shapes, pose, frame)) {
        // An animation or a bad value asked for a place or size no collider can have.
        if (!collider.shapeRefused_)
            Log::Warning("Collider on '" + collider.gameObject().name() +
                         "' is placed or scaled out of any sane range; it keeps its last good shape");
        collider.shapeRefused_ = true;
        return;
    }
    collider.shapeRefused_ = false;
    DestroyFixtures(collider);
    b2FixtureDef def;
    def.density = 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const ColliderShape2D& shape : shapes) {
        const b2Vec2 center = PlacePoint(shape.center, collider.offset(), frame, pose);
        if (shape.kind == ColliderShape2D::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = center;
            const float s = std::max(glm::length(frame[0]), glm::length(frame[1]));
            circle.m_radius = std::max(shape.radius * s, kMinRadius);
            def.shape = &circle;
            AttachPiece(collider, body, def);
            continue;
        }
        static_assert(ColliderShape2D::kMaxCorners <= b2_maxPolygonVertices);
        std::array<b2Vec2, ColliderShape2D::kMaxCorners> corners;
        const std::span<const Vec2> local = shape.points();
        for (std::size_t i = 0; i < local.size(); ++i)
            corners[i] = PlacePoint(local[i], collider.offset(), frame, pose);
        const std::span<const b2Vec2> points(corners.data(), local.size());
        if (points.size() < 3 || PolygonArea(points) < b2_linearSlop * b2_linearSlop) {
            Log::Warning("Collider on '" + collider.gameObject().name() +
                         "' has a flat or degenerate polygon; that piece is left out");
            continue;
        }
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
        AttachPiece(collider, body, def);
    }
    collider.builtPose_ = pose;
    collider.builtFrame_ = frame;
    collider.shapeDirty_ = false;
    if (collider.owner_) collider.owner_->ApplyMass();
}

void PhysicsWorld::AttachPiece(Collider2D& collider, b2Body& body, const b2FixtureDef& def) {
    if (collider.isTrigger())
        collider.triggerPieces_.push_back(triggers_->Add(collider, body, *def.shape));
    else
        collider.fixtures_.push_back(body.CreateFixture(&def));
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
    if (collider.fixtures_.empty() && collider.triggerPieces_.empty()) return;
    for (b2Fixture* fixture : collider.fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    collider.fixtures_.clear();
    for (int piece : collider.triggerPieces_) triggers_->Remove(piece);
    collider.triggerPieces_.clear();
    collider.shapeDirty_ = true;
    if (collider.owner_) collider.owner_->ApplyMass();
}

void PhysicsWorld::SumShapeMass(const Rigidbody2D& rb, b2MassData& data) const {
    data.mass = 0.0f;
    data.I = 0.0f;
    data.center.SetZero();
    for (const b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData mass;
        f->GetMassData(&mass);
        data.mass += mass.mass;
        data.I += mass.I;
    }
    for (const Collider2D* collider : colliders_)
        if (collider->owner_ == &rb)
            for (int piece : collider->triggerPieces_) triggers_->AddMass(piece, data);
}

}  // namespace skyrun
