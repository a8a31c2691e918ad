#pragma once
// The arena scene "Level": notebook-paper arena, ground, camera, the run manager with its
// panels and display, and the character templates it spawns from.

namespace skyrun {

class GameManager;
class World;

class LevelScene {
public:
    static constexpr const char* kName = "Level";

    // Registers the scene "Level" and the templates it uses.
    static void Register();
    // Registers the templates only (the nine characters by name, "Paper Hole").
    static void RegisterTemplates();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
    // The arena without its director and panels: camera rig, paper, ground and the character
    // templates `game` spawns from. The tutorial flies in the same arena.
    static void BuildStage(World& world, GameManager& game);
};

}  // namespace skyrun
