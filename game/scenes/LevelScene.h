#pragma once
// The arena scene "Level": notebook-paper arena, ground, camera, the run manager with its
// panels and display, and the character templates it spawns from.

namespace skyrun {

class World;

class LevelScene {
public:
    static constexpr const char* kName = "Level";
    // Vertical, degrees: keeps the head in view at x = ±9 from the ground up to y = 11 on 4:3
    // as on 16:9 screens.
    static constexpr float kFieldOfView = 64.0f;

    // Registers the scene "Level" and the templates it uses.
    static void Register();
    // Registers the templates only (the nine characters by name, "Paper Hole").
    static void RegisterTemplates();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
