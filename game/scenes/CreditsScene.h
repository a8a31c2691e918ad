#pragma once
// "Credits": who made the game and what it is built with, scrolling by itself.
namespace skyrun {

class World;

class CreditsScene {
public:
    static constexpr const char* kName = "Credits";

    // Registers the scene "Credits".
    static void Register();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
