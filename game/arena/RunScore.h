#pragma once
// The run's score and experience: the awards, the run's score against the stored high score,
// what the mystery boxes gave and the kills, and at the end the run's results to the saved data.
// The run manager owns it; it shows the score on the run's display.
#include <optional>

#include "engine/core/Handle.h"

namespace skyrun {

class RunHud;

class RunScore : public Handled {
public:
    static constexpr int STAR_POINT = 50;
    static constexpr int LEVEL_POINT = 800;
    static constexpr int SOLDIER_KILL_POINT = 150;
    static constexpr int ASSAULT_KILL_POINT = 250;
    static constexpr int SNIPER_KILL_POINT = 350;
    static constexpr int BIG_KILL_POINT = 600;
    static constexpr int ROBOT_KILL_POINT = 800;
    static constexpr int HIT_CLOUD_BONUS = 50;
    static constexpr int WAKE_TREE_BONUS = 100;
    static constexpr int ESCAPE_VACUUM_BONUS = 100;

    explicit RunScore(RunHud& hud) : hud_(hud) {}

    int enemiesKilled = 0;
    int erasersCollected = 0;
    int coinsCollected = 0;
    int playerScore = 0;
    int currentHighscore = 0;
    bool isHighscoreChanged = false;
    int remainedScore = 0;

    int PlayerScore() const { return playerScore; }
    void AddScore(int amount);
    // The run's results: the experience count, the high score, the level reached (none outside
    // the arena) and what the boxes gave.
    void XpCounter(std::optional<int> reachedLevel);
    // Box erasers and coins to the balances, once, on whichever way the run ends.
    void CreditRunItems();

private:
    RunHud& hud_;
    bool runItemsCredited_ = false;
};

}  // namespace skyrun
