/*
 * Builds a level from random draws and a fixed tail of spawn entries; the level number acts only
 * through its tier. Generate wraps GenerateInto, which puts two drawn entries ahead of eight fixed
 * ones. Each call makes eight draws whichever branches it takes, so adding, dropping or moving a
 * draw shifts the values of those after it.
 */
#include "game/levels/LevelGenerator.h"

#include "engine/core/Random.h"

namespace skyrun {

namespace {

LeveledEnemyClass Entry(EnemyTypes type, int enemyMax, int priority, bool useOnce) {
    return LeveledEnemyClass{
        .enemyType = type, .enemyMax = enemyMax, .spawnPriority = priority, .useOnce = useOnce};
}

// The level's opening kind: a soldier, sniper, cannibal tree or robot.
LeveledEnemyClass FirstEntry(int t) {
    switch (Random::RandInt(0, 4)) {
        case 0: return Entry(EnemyTypes::Soldier, Random::RandInt(1, 3), 9, false);
        case 1: return Entry(EnemyTypes::Sniper, Random::RandInt(1, t + 2), 9, false);
        case 2: return Entry(EnemyTypes::CannibalTree, Random::RandInt(1, t + 2), 9, false);
        default: return Entry(EnemyTypes::Robot, Random::RandInt(1, t + 2), 9, false);
    }
}

// The second kind: an assault soldier, a plane or, more often at higher tiers, a big soldier.
LeveledEnemyClass SecondEntry(int t) {
    // Only 0 and 1 pick the other kinds, so raising the upper argument from 3 at tier 0 to 6 at
    // tier 3 gives all the added values to Big.
    const int pick = Random::RandInt(0, t + 3);
    if (pick == 0) return Entry(EnemyTypes::Assault, Random::RandInt(1, 3), 8, false);
    if (pick == 1) return Entry(EnemyTypes::AirPlane, Random::RandInt(1, t + 2), 8, false);
    return Entry(EnemyTypes::Big, Random::RandInt(1, t + 2), 8, false);
}

}  // namespace

// Integer division gives 279 / 70 = 3, but 280 / 70 would be 4, so the cap takes over there.
int LevelGenerator::Tier(int level) {
    return level < 280 ? level / 70 : 3;
}

LevelClass LevelGenerator::Generate(int level) {
    LevelClass generated;
    GenerateInto(level, generated);
    return generated;
}

void LevelGenerator::GenerateInto(int level, LevelClass& generated) {
    const int t = Tier(level);
    // The vector keeps its capacity when cleared, so a table that has already held ten entries
    // refills without allocating.
    generated.enemies.clear();
    generated.waveCount = 5;
    // Level 150 is tier 2, so the bounds passed are 5 and 15 here, 7 and 12 for maxEnemyCount, and
    // 4 and 10 for startingEnemyCount.
    generated.startingStarCount = Random::RandInt(5, 11 + 2 * t);
    generated.maxEnemyCount = Random::RandInt(t + 5, 12);
    generated.startingEnemyCount = Random::RandInt(4, t + 8);
    generated.hasInvert = Random::Rand(0.0f, 1.0f) > 0.2f;
    generated.enemies.push_back(FirstEntry(t));
    generated.enemies.push_back(SecondEntry(t));
    // These entries are the same at every tier. Cloud01 comes twice, under priorities 6 and 3, so
    // a kind is no unique key into the table. kEntryCount has to follow any change in the number
    // of entries.
    generated.enemies.push_back(Entry(EnemyTypes::Sniper, 1, 7, true));
    generated.enemies.push_back(Entry(EnemyTypes::Big, 1, 7, true));
    generated.enemies.push_back(Entry(EnemyTypes::Robot, 1, 7, true));
    generated.enemies.push_back(Entry(EnemyTypes::CannibalTree, 2, 6, true));
    generated.enemies.push_back(Entry(EnemyTypes::VacuumTree, 2, 6, true));
    generated.enemies.push_back(Entry(EnemyTypes::Cloud01, 2, 6, true));
    generated.enemies.push_back(Entry(EnemyTypes::AirPlane, 1, 2, true));
    generated.enemies.push_back(Entry(EnemyTypes::Cloud01, 1, 3, true));
}

}  // namespace skyrun
