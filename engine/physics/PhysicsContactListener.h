#pragma once
// Box2D's callback: notes the velocities at which solid pairs first met. (Trigger shapes never
// reach Box2D; the engine finds their overlaps itself.) It never touches the world; the step's
// results are read once Box2D is done.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace skyrun {

class Collider2D;

class PhysicsContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;

    // Velocity of b relative to a when this step's contact between them began, if it did.
    bool FindMeeting(const Collider2D* a, const Collider2D* b, Vec2& relativeVelocity) const;
    void Clear() { meetings_.clear(); }

private:
    struct Meeting {
        const Collider2D* a = nullptr;
        const Collider2D* b = nullptr;
        Vec2 relativeVelocity{0.0f, 0.0f};
    };
    std::vector<Meeting> meetings_;
};

}  // namespace skyrun
