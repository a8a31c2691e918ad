#pragma once
// One level as a design file stores it. Unlike LevelClass, its spawn table and the table's
// slots may be null, so a file reads back exactly as it was written.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/levels/LevelClass.h"
#include "game/levels/LeveledEnemyClass.h"

namespace skyrun {

struct StoredLevel {
    std::int32_t waveCount = 0;
    std::int32_t startingStarCount = 0;
    std::int32_t maxEnemyCount = 0;
    std::int32_t startingEnemyCount = 1;
    bool hasInvert = false;
    std::optional<std::vector<std::optional<LeveledEnemyClass>>> enemies;

    // The level to play: a null table is an empty one and null slots are left out, since
    // the director reads every entry.
    LevelClass ToLevel() const;
    // Stores every entry; an empty table is stored as an empty array, which every reader takes.
    static StoredLevel From(const LevelClass& level);

    bool operator==(const StoredLevel&) const = default;
};

}  // namespace skyrun
