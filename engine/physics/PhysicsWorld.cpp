#include "engine/physics/PhysicsWorld.h"

namespace skyrun {

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld::PhysicsWorld() { g_current = this; }
PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}
PhysicsWorld* PhysicsWorld::Current() { return g_current; }
void PhysicsWorld::FixedStep(float seconds) { (void)seconds; }

}  // namespace skyrun
