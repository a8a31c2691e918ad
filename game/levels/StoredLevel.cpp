/*
 * Converts between the nullable form of a level and the plain one; a round trip drops null slots,
 * so [A, null, B] comes back as [A, B].
 */
#include "game/levels/StoredLevel.h"

namespace skyrun {

LevelClass StoredLevel::ToLevel() const {
    LevelClass level;
    level.waveCount = waveCount;
    level.startingStarCount = startingStarCount;
    level.maxEnemyCount = maxEnemyCount;
    level.startingEnemyCount = startingEnemyCount;
    level.hasInvert = hasInvert;
    if (!enemies) return level;
    for (const auto& entry : *enemies)
        if (entry) level.enemies.push_back(*entry);
    return level;
}

StoredLevel StoredLevel::From(const LevelClass& level) {
    StoredLevel stored;
    stored.waveCount = level.waveCount;
    stored.startingStarCount = level.startingStarCount;
    stored.maxEnemyCount = level.maxEnemyCount;
    stored.startingEnemyCount = level.startingEnemyCount;
    stored.hasInvert = level.hasInvert;
    // emplace engages the optional even for an empty range, so the table made here is never null.
    stored.enemies.emplace(level.enemies.begin(), level.enemies.end());
    return stored;
}

}  // namespace skyrun
