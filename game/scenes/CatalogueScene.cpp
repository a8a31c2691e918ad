/*
 * Assembles the catalogue world from shared startup pieces and its own notebook paper, then wires
 * two managers to the page that drives them. The managers are created before the canvas, because
 * the page builders take them by reference. The models hang from a scaled stand in the world,
 * while the texts, buttons and tabs live on the canvas.
 */
#include "game/scenes/CatalogueScene.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/catalogue/CatalogManager.h"
#include "game/catalogue/CatalogueTabsAndButtons.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/CatalogueModels.h"
#include "game/templates/CataloguePages.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

// Where the models stand, left of the description, in world units before their scale.
constexpr Vec3 kModelAt{-4.7f, -0.3f, 0.0f};
// Set on the stand's x and y only, so models parented to it inherit the size while their depth
// stays unscaled.
constexpr float kModelScale = 1.7f;

// Notebook paper behind the models, as in the arena.
void BuildPaper(World& world) {
    GameObject* paper = world.CreateObject("Paper");
    paper->transform().SetPosition({0.0f, 0.0f, 1.0f});
    // Columns -2 to 1 put tile centres at x = -9, -3, 3 and 9, and rows -1 and 0 at y = -3 and 3.
    // Eight 6 by 6 tiles thus cover 24 by 12 units around the origin without gaps.
    for (int column = -2; column < 2; ++column)
        for (int row = -1; row < 1; ++row) {
            GameObject* tile = world.CreateObject("Tile", &paper->transform());
            tile->transform().SetLocalPosition(
                {3.0f + 6.0f * static_cast<float>(column), 3.0f + 6.0f * static_cast<float>(row), 0.0f});
            tile->AddComponent<SpriteRenderer>(SpriteDef{
                .sprite = "arena/paper_tile", .size = {6.0f, 6.0f}, .sortingOrder = -100});
        }
    // The strip spans x = -10.3 to -8.9, over the leftmost tiles, so its sorting order is one
    // above theirs.
    GameObject* margin = world.CreateObject("Margin", &paper->transform());
    margin->transform().SetLocalPosition({-9.6f, 0.0f, 0.0f});
    margin->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "arena/paper_margin", .size = {1.4f, 14.0f}, .sortingOrder = -99});
}

GameObject* BuildModelStand(World& world) {
    GameObject* stand = world.CreateObject("Models");
    stand->transform().SetPosition(kModelAt);
    stand->transform().SetLocalScale({kModelScale, kModelScale, 1.0f});
    return stand;
}

}  // namespace

void CatalogueScene::Register() {
    CatalogueModels::Register();
    World::RegisterScene(kName, Build);
}

void CatalogueScene::Build(World& world) {
    World::BuildScope scope(world);
    StartupScene::BuildCamera(world);
    BuildPaper(world);
    Animator* cover = StartupScene::BuildLoadingCover(world);
    GameObject* managers = world.CreateObject("Catalogue");
    auto* catalog = managers->AddComponent<CatalogManager>();
    auto* tabs = managers->AddComponent<CatalogueTabsAndButtons>();
    catalog->modelParent = BuildModelStand(world);
    // Both managers share the one cover.
    catalog->loadingImage = cover;
    tabs->loadingImage = cover;
    Canvas* canvas = UiFactory::ScreenCanvas(world, "Catalogue Page", 10);
    CataloguePages::BuildDescriptions(canvas->gameObject(), *catalog);
    CataloguePages::BuildControls(canvas->gameObject(), *catalog);
    CataloguePages::BuildTabs(canvas->gameObject(), *catalog, *tabs);
}

}  // namespace skyrun
