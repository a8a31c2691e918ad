#pragma once
// The own names of the shared enumeration values, as item and balance keys and options spell them.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/CharacterNames.h"
#include "game/common/CurrencyName.h"
#include "game/common/FollowerNames.h"
#include "game/common/TargetAppstore.h"

namespace skyrun {

// The value's own name ("Cezar"); an undefined value gives its decimal number.
std::string EnumName(CharacterNames character);
// The value's own name ("Poop", "None"); an undefined value gives its decimal number.
std::string EnumName(FollowerNames follower);
// The value's own name ("KiroCoin"); an undefined value gives its decimal number.
std::string EnumName(CurrencyName currency);
// The value's own name ("Tarvino_Android"); an undefined value gives its decimal number.
std::string EnumName(TargetAppstore store);
// The store whose own name is `name` (exact spelling), or nothing.
std::optional<TargetAppstore> ParseTargetAppstore(std::string_view name);

}  // namespace skyrun
