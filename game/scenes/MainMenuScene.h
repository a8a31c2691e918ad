#pragma once
// "Main Menu": a small paper diorama seen through a camera rig that the player pans and zooms;
// its nine named objects lead to the other screens and panels.

namespace skyrun {

class World;

class MainMenuScene {
public:
    static constexpr const char* kName = "Main Menu";
    // Rounds played before the menu asks for a store rating.
    static constexpr int kRoundsBeforeRating = 3;

    // Registers the scene "Main Menu".
    static void Register();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
