#pragma once
// The heart bar beside the head: a small world canvas that follows it, its row of hearts made
// from the template "Heart" when the bar starts, and the regeneration countdown above them.
namespace skyrun {

class GameManager;
class World;

class HeartBarTemplate {
public:
    static constexpr const char* kHeart = "Heart";

    // Registers "Heart".
    static void Register();
    // Builds the bar and hands it to the run manager.
    static void Build(World& world, GameManager& game);
};

}  // namespace skyrun
