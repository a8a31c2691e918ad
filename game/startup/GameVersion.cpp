/*
 * Answers with the text SKYRUN_VERSION holds, as a new string.
 */
#include "game/startup/GameVersion.h"

namespace skyrun {

std::string GameVersion::Installed() {
    return SKYRUN_VERSION;
}

}  // namespace skyrun
