#pragma once
// "Item Selection", the character screen: the chosen character with its follower and item
// grid, the character and follower lists, the warnings, Go and the way back to the menu.

namespace skyrun {

class World;

class ItemSelectionScene {
public:
    static constexpr const char* kName = "Item Selection";

    // Registers the scene and the character models, followers and cards it uses.
    static void Register();
    static void RegisterTemplates();
    // Builds every object of the scene into `world`.
    static void Build(World& world);
};

}  // namespace skyrun
