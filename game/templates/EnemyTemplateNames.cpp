/*
 * Keeps the enemy template names in one table, built on first use. Entries must follow the order
 * of EnemyTypes and match the registered names letter for letter.
 */
#include "game/templates/EnemyTemplateNames.h"

namespace skyrun::EnemyTemplateNames {

const std::array<std::string, kEnemyTypeCount>& All() {
    static const std::array<std::string, kEnemyTypeCount> names{
        "Enemy/Soldior",  "Enemy/Assult",      "Enemy/Sniper",     "Enemy/Big",
        "Enemy/Robot",    "Enemy/CanibalTree", "Enemy/VacuumTree", "Enemy/AirPlane",
        "Enemy/wind",     "Enemy/Cloud01",     "Enemy/Cloud02",    "Enemy/Cloud03"};
    return names;
}

}  // namespace skyrun::EnemyTemplateNames
