#pragma once
// Levels past the designed list: drawn at random with ranges that grow every 70 levels.
#include "game/levels/LevelClass.h"

namespace skyrun {

class LevelGenerator {
public:
    // 0 below level 70, 1 below 140, 2 below 210 and 3 from 210 on (level 280 and up stay 3).
    static int Tier(int level);
    // Entries in every generated spawn table, and a bound on its enemy caps.
    static constexpr int kEntryCount = 10;
    static constexpr int kMostEnemies = 12;

    // A level for zero-based `level`, its draws taken in the order the spawn table lists them.
    static LevelClass Generate(int level);
    // The same level written over `into`, keeping the room of its spawn table: a level change
    // in play then takes nothing from the heap.
    static void GenerateInto(int level, LevelClass& into);
};

}  // namespace skyrun
