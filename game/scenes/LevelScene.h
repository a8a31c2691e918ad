#pragma once
// The arena scene "Level": notebook-paper arena, ground, camera, the run manager with its
// panels and display, and the character templates it spawns from.

namespace skyrun {

class ColorCurvesEffect;
class GameManager;
class World;

class LevelScene {
public:
    static constexpr const char* kName = "Level";
    // Vertical, degrees: keeps the head in view at x = ±9 from the ground up to y = 11 on 4:3
    // as on 16:9 screens.
    static constexpr float kFieldOfView = 64.0f;
    // How far above the rig the camera sits: a climb at full thrust outruns the follow, and
    // the lift keeps the head below the top edge while the ground stays above the level
    // title's strip at the bottom.
    static constexpr float kCameraLift = 1.0f;

    // Registers the scene "Level" and the templates it uses.
    static void Register();
    // Registers the templates only (the nine characters by name, "Paper Hole").
    static void RegisterTemplates();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
    // The arena without its director and panels: camera rig, paper, ground and the character
    // templates `game` spawns from; gives the camera's inverted look (off) for the director.
    // The tutorial flies in the same arena.
    static ColorCurvesEffect* BuildStage(World& world, GameManager& game);
};

}  // namespace skyrun
