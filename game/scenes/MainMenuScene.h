#pragma once
// "Main Menu" as it stands until the real menu is built: the title, the best score and a Go
// button that starts the tutorial on the first run and the arena afterwards, the spinner, the
// daily reward, the leaderboard and achievements, and the rate-request panel.

namespace skyrun {

class World;

class MainMenuScene {
public:
    static constexpr const char* kName = "Main Menu";
    // The rate-request panel opens on visits after this many rounds, until answered for good.
    static constexpr int kRoundsBeforeRating = 3;

    // Registers the scene "Main Menu".
    static void Register();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
