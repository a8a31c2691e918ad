#pragma once
// The words that name characters and followers inside saved-data keys.
#include <string_view>

#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

// "Alien" … "Yokozu", with "Caezar" for Cezar; "N/A" for any other value.
std::string_view CharacterKeyWord(CharacterNames character);
// "Alien" … "Dumb"; "N/A" for any other value, None included.
std::string_view FollowerKeyWord(FollowerNames follower);

}  // namespace skyrun
