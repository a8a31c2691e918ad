#pragma once
// One entry of a level's spawn table: which kind, how many more spawns it allows, its priority.
#include <cstdint>

#include "game/common/EnemyTypes.h"

namespace skyrun {

struct LeveledEnemyClass {
    EnemyTypes enemyType = EnemyTypes::Soldier;
    // Decremented in place while the level runs.
    std::int32_t enemyMax = 0;
    std::int32_t spawnPriority = 0;
    // Belongs to a one-off group: a spawn from its priority group uses one count of each such entry.
    bool useOnce = false;

    bool operator==(const LeveledEnemyClass&) const = default;
};

}  // namespace skyrun
