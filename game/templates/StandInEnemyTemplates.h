#pragma once
// Simple stand-ins registered as "Enemy/<kind>" for every kind that has no real template yet,
// and their shot "Stand-in Bullet", so levels play end to end.
#include <array>
#include <string>

#include "game/common/EnemyTypes.h"

namespace skyrun::StandInEnemyTemplates {

// "Enemy/<EnumName>" for each kind, in EnemyTypes order.
const std::array<std::string, kEnemyTypeCount>& TemplateNames();
// Registers the stand-ins whose real templates are not registered.
void Register();

}  // namespace skyrun::StandInEnemyTemplates
