#pragma once
// The "Catalogue_world" scene: the enemy catalogue, one model and description per page on
// notebook paper, with the counter, next and previous, and the ways back to the menu and to
// the tutorial.
namespace skyrun {

class World;

class CatalogueScene {
public:
    static constexpr const char* kName = "Catalogue_world";
    static void Register();
    static void Build(World& world);
};

}  // namespace skyrun
