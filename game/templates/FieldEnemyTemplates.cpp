#include "game/templates/FieldEnemyTemplates.h"

namespace skyrun::FieldEnemyTemplates {

void Register() {}

}  // namespace skyrun::FieldEnemyTemplates
