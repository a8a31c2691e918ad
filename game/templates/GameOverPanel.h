#pragma once
// Builds one placement of the results panel: the count-up, best score, coins and erasers,
// skip, share and leaderboard buttons, and the unlock card with its buy button.
namespace skyrun {

class GameManager;
class GameOverScript;
class World;

class GameOverPanel {
public:
    // `side` -1 puts the paper left of the point the panel is placed at, 1 right of it.
    static GameOverScript* Build(World& world, GameManager& game, const char* name, float side);
};

}  // namespace skyrun
