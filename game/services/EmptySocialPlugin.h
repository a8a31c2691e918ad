#pragma once
// The game-services connection of builds without one: every report is dropped silently, and
// the registry recognises this type as "no game services" (the menu hides its buttons).
#include "game/services/SilentSocialPlugin.h"

namespace skyrun {

class EmptySocialPlugin final : public SilentSocialPlugin {};

}  // namespace skyrun
