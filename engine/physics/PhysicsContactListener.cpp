/*
 * Records how fast two colliders met at the moment Box2D begins their contact, because the
 * velocities left after the step may already include the bounce.
 */
#include "engine/physics/PhysicsContactListener.h"

namespace skyrun {

namespace {
const Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
}
}  // namespace

void PhysicsContactListener::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    // These are the velocities of the bodies' centres of mass, so spin is not counted.
    const b2Vec2 v = b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity();
    meetings_.push_back({ColliderOf(a), ColliderOf(b), Vec2(v.x, v.y)});
}

// Accepts the pair in either order and negates the velocity when it was recorded the other way
// round. The first match wins.
bool PhysicsContactListener::FindMeeting(const Collider2D* a, const Collider2D* b,
                                         Vec2& relativeVelocity) const {
    for (const Meeting& meeting : meetings_)
        if (meeting.a == a && meeting.b == b) {
            relativeVelocity = meeting.relativeVelocity;
            return true;
        } else if (meeting.a == b && meeting.b == a) {
            relativeVelocity = -meeting.relativeVelocity;
            return true;
        }
    return false;
}

}  // namespace skyrun
