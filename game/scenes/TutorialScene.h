#pragma once
// The "Tutorial" scene: the arena with the run manager in tutorial mode, the hands and hints of
// the four steps, the balloon holding the tutorial's star, the title banner and the praise.
namespace skyrun {

class World;

class TutorialScene {
public:
    static constexpr const char* kName = "Tutorial";

    struct Options {
        // A keyboard and mouse play the touches: the hints also name the keys and the mouse.
        bool desktopControls = true;
    };

    // Registers the scene (and the arena's templates it spawns from).
    static void Register(Options options);
    static void Build(World& world, const Options& options);
};

}  // namespace skyrun
