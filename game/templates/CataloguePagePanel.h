#pragma once
// The in-game first-sighting page: a dimmed screen with a paper box holding the kind's
// picture, its description in a scroll view and the close button.
namespace skyrun {

class GameManager;
class World;

class CataloguePagePanel {
public:
    // Builds the page (inactive) and hands it to the run manager.
    static void Build(World& world, GameManager& game);
};

}  // namespace skyrun
