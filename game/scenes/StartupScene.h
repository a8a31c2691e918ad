#pragma once
// The first scene of the build: the splash with the start-up object, which loads "Main Menu"
// after 2.1 s, or, in developer builds, the developer start panel.
#include "game/common/TargetAppstore.h"

namespace skyrun {

class Animator;
class GameObject;
class World;

// The build settings the start-up scene hands to its start-up object.
struct StartupSettings {
    TargetAppstore targetAppStore = TargetAppstore::GooglePlay;
    // Shows the developer start panel instead of the splash.
    bool developer = false;
    bool isFreshGame = false;
    bool isGodMode = false;
    bool isUnlimited = false;
    bool debugBuild = false;
    bool has3rdPartyLogo = false;
};

class StartupScene {
public:
    static constexpr const char* kName = "Startup";

    // Registers the scene "Startup" built with `settings`.
    static void Register(const StartupSettings& settings);
    // Builds every object of the scene into `world`.
    static void Build(World& world, const StartupSettings& settings);

    // Pieces the front-end screens share: the camera over a paper-coloured background,
    // notebook paper with its margin under `canvasRoot`, and the paper cover, inactive, whose
    // trigger "show" covers the screen before a load.
    static void BuildCamera(World& world);
    // The same camera, with the backdrop's rules and margin continued into the bars beside the
    // game view, for screens that show BuildPaperBackdrop.
    static void BuildPaperCamera(World& world);
    static void BuildPaperBackdrop(GameObject& canvasRoot);
    static Animator* BuildLoadingCover(World& world);
};

}  // namespace skyrun
