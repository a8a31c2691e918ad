#pragma once
// "Dodger": the bird-dodging practice reached from the developer start panel. Soldiers on the
// ground fire at the bird; a button cycles its steering scheme and a slider sets the rate.

namespace skyrun {

class World;

class DodgerScene {
public:
    static constexpr const char* kName = "Dodger";
    // How fast the soldiers' bullets fly, in world units per second.
    static constexpr float kBulletSpeed = 6.0f;

    // Registers the scene "Dodger".
    static void Register();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
