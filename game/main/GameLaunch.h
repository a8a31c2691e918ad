#pragma once
// What the skyrun executable does between parsing its options and running the loop: registers
// the scenes, chooses the services the options ask for, and opens the first scene. The services
// are chosen before that scene is built, since the developer panel fills the service registry
// while it is built.
#include "game/main/GameOptions.h"

namespace skyrun {

class World;

class GameLaunch {
public:
    // Registers every scene (and the templates the chosen services draw with).
    static void RegisterScenes(const GameOptions& options);
    // Chooses the services, then loads "Startup" now and adds the process-long services object.
    static void Begin(World& world, const GameOptions& options);
    // The notice every screen shows while saved changes wait for a locked database.
    static void BuildSavingNotice(World& world);
};

}  // namespace skyrun
