#pragma once
// What a kill or a bonus made by a field enemy pays the player: the score, the pop-up over the
// spot and the achievements the contact reports.
#include "engine/core/Math.h"
#include "game/common/EnemyTypes.h"

namespace skyrun {

class GameManager;

class EnemyRewards {
public:
    // Adds `amount` to the score and shows "+amount" at `at` (a copy of the run's bonus text,
    // under its world canvas when it has one).
    static void PayBonus(GameManager& game, int amount, Vec3 at);
    // Counts one enemy killed and reports the kill achievements, in their order.
    static void CountKill(GameManager& game);
    // Score for a soldier a tree eats: basic, assault and sniper only (0: not eaten).
    static int EatenScore(EnemyTypes type);
};

}  // namespace skyrun
