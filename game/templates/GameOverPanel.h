#pragma once
// Builds one placement of the results panel: the count-up, best score, coins and erasers,
// skip, share and leaderboard buttons, and the unlock card with its buy button.
namespace skyrun {

class GameManager;
class GameOverScript;
class World;

class GameOverPanel {
public:
    // The run places either of its two panels by the head; both draw their page in the same
    // place on the screen.
    static GameOverScript* Build(World& world, GameManager& game, const char* name);
};

}  // namespace skyrun
