#include "game/templates/GroundEnemyTemplates.h"

namespace skyrun::GroundEnemyTemplates {

void Register() {}

}  // namespace skyrun::GroundEnemyTemplates
