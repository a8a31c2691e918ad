#pragma once
// The whole command line of the skyrun executable: the engine's options, then the game's own
// (store, developer panel, autopilot, ad service), checked together.
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

struct GameOptions {
    // The store a desktop build stands in for when --store is not given.
    static constexpr TargetAppstore kDesktopStore = TargetAppstore::GooglePlay;

    AppOptions app;
    TargetAppstore store = kDesktopStore;  // --store NAME
    bool dev = false;                      // --dev
    bool autoplay = false;                 // --autoplay
    bool demoAds = false;                  // --ads none|demo
    bool touch = false;                    // --touch (hints name no keys or mouse)
    std::string stateOut;                  // --state-out FILE (a JSON summary at exit)
    int runs = 0;                          // --runs R (autoplay: stop after R runs; 0: no limit)
    bool version = false;                  // --version
};

struct ParsedGameOptions {
    GameOptions options;
    std::string error;  // empty when the command line was fine
};

// Parses argv (without the program name).
ParsedGameOptions ParseGameOptions(const std::vector<std::string>& args);
// The usage text --help prints.
std::string GameUsage();

}  // namespace skyrun
