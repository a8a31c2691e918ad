#pragma once
// The 2D physics world: bodies, colliders and contacts, stepped at a fixed rate.

namespace skyrun {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running app, or nullptr.
    static PhysicsWorld* Current();
    // One fixed step of `seconds`, then the contact messages it produced.
    void FixedStep(float seconds);
};

}  // namespace skyrun
