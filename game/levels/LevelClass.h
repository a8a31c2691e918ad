#pragma once
// One level: its stars, enemy caps, whether it ends in a last wave, and its spawn table.
#include <cstdint>
#include <vector>

#include "game/levels/LeveledEnemyClass.h"

namespace skyrun {

struct LevelClass {
    // Carried in the record (5 in generated levels); nothing reads it.
    std::int32_t waveCount = 0;
    std::int32_t startingStarCount = 0;
    std::int32_t maxEnemyCount = 0;
    std::int32_t startingEnemyCount = 1;
    bool hasInvert = false;
    std::vector<LeveledEnemyClass> enemies;

    bool operator==(const LevelClass&) const = default;
};

}  // namespace skyrun
