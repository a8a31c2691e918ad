#pragma once
// The template name of every enemy kind, "Enemy/<EnumName>", indexed by EnemyTypes.
#include <array>
#include <string>

#include "game/common/EnemyTypes.h"

namespace skyrun::EnemyTemplateNames {

const std::array<std::string, kEnemyTypeCount>& All();

}  // namespace skyrun::EnemyTemplateNames
