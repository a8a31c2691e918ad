#pragma once
// The level director's pieces of the on-screen display: the level title banner, the star's
// off-screen pointer on the top edge, the notification with the invert countdown and the
// developer's skip button. Each builder writes what it made into the director and run manager.
namespace skyrun {

class GameManager;
class LevelManager;
class World;

class LevelHud {
public:
    static void Build(World& world, GameManager& game, LevelManager& level);
};

}  // namespace skyrun
