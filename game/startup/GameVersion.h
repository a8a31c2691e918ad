#pragma once
// The version of the game as built, compared against the published one at start-up.
#include <string>

namespace skyrun {

class GameVersion {
public:
    // The installed version text, e.g. "0.1.0".
    static std::string Installed();
};

}  // namespace skyrun
