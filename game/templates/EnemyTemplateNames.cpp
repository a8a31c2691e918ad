/*
 * Builds the names once, on the first call, by joining "Enemy/" to each kind's name, and returns
 * that same array afterwards.
 */
#include "game/templates/EnemyTemplateNames.h"

namespace skyrun::EnemyTemplateNames {

const std::array<std::string, kEnemyTypeCount>& All() {
    static const std::array<std::string, kEnemyTypeCount> names = [] {
        std::array<std::string, kEnemyTypeCount> made;
        for (int i = 0; i < kEnemyTypeCount; ++i) made[i] = "Enemy/" + std::string(kEnemyTypeNames[i]);
        return made;
    }();
    return names;
}

}  // namespace skyrun::EnemyTemplateNames
