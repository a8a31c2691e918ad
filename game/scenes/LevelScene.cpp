#include "game/scenes/LevelScene.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/CameraController.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/arena/MenuNavigationSwitch.h"
#include "game/characters/ItemManager.h"
#include "game/common/Tags.h"
#include "game/frontend/AudioManager.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/ArenaPanels.h"
#include "game/templates/CharacterTemplate.h"
#include "game/templates/FieldEnemyTemplates.h"
#include "game/templates/GroundEnemyTemplates.h"

namespace skyrun {

namespace {

constexpr const char* kPaperHole = "Paper Hole";

void BuildCamera(World& world, GameManager& game) {
    GameObject* rig = world.CreateObject("Camera Rig");
    rig->transform().SetPosition({0.0f, 5.5f, -10.5f});
    game.cameraController = rig->AddComponent<CameraController>();
    GameObject* view = world.CreateObject("Main Camera", &rig->transform());
    view->SetTag(Tags::kMainCamera);
    view->AddComponent<Camera>();
    auto* shake = view->AddComponent<Animator>();
    shake->SetController(ArenaControllers::GameCamera());
    game.gameCamera = shake;
    game.vignetteEffect = view->AddComponent<VignetteEffect>();
}

// Notebook paper in tiles of 6 x 6 units (ten rules each), with the margin near the left edge.
void BuildPaper(World& world) {
    GameObject* paper = world.CreateObject("Paper");
    paper->transform().SetPosition({0.0f, 5.5f, 0.5f});
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row) {
            GameObject* tile = world.CreateObject("Tile", &paper->transform());
            tile->transform().SetLocalPosition({-9.0f + 6.0f * static_cast<float>(column),
                                                -6.0f + 6.0f * static_cast<float>(row), 0.0f});
            tile->AddComponent<SpriteRenderer>(SpriteDef{
                .sprite = "arena/paper_tile", .size = {6.0f, 6.0f}, .sortingOrder = -100});
        }
    GameObject* margin = world.CreateObject("Margin", &paper->transform());
    margin->transform().SetLocalPosition({-10.4f, 0.0f, 0.0f});
    margin->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "arena/paper_margin", .size = {1.4f, 18.0f}, .sortingOrder = -99});
}

void BuildArena(World& world) {
    BuildPaper(world);
    GameObject* ground = world.CreateObject("Ground");
    ground->SetTag(Tags::kGround);
    ground->transform().SetPosition({0.0f, 0.0f, 0.0f});
    ground->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "arena/ground",
                                                   .size = {24.0f, 1.6f},
                                                   .pivot = {0.5f, 0.85f},
                                                   .sortingOrder = -50});
    auto* floor = ground->AddComponent<BoxCollider2D>(Vec2(40.0f, 2.0f));
    floor->SetOffset({0.0f, -1.0f});
}

void SetCharacterTemplates(GameManager& game) {
    for (int index = 0; index < kCharacterCount; ++index)
        game.playerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(CharacterTemplate::TemplateName(static_cast<CharacterNames>(index)));
    game.paperHoleTemplate = Template::Find(kPaperHole);
}

}  // namespace

void LevelScene::RegisterTemplates() {
    CharacterTemplate::RegisterAll();
    GroundEnemyTemplates::Register();
    FieldEnemyTemplates::Register();
    Template::Register(kPaperHole, [](GameObject& root) {
        root.AddComponent<SpriteRenderer>(
            SpriteDef{.sprite = "arena/paper_hole", .size = {1.7f, 1.7f}, .sortingOrder = 5});
    });
}

void LevelScene::Register() {
    RegisterTemplates();
    World::RegisterScene(kName, [](World& world) { Build(world); });
}

void LevelScene::Build(World& world) {
    World::BuildScope scope(world);
    GameObject* managers = world.CreateObject("GameManager");
    auto* game = managers->AddComponent<GameManager>();
    game->audioManager = managers->AddComponent<AudioManager>();
    managers->AddComponent<MenuNavigationSwitch>()->gameManager = game;
    game->levelManager = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    game->levelManager->gameManager = game;
    FieldEnemyTemplates::Assign(*game);
    game->itemManager = world.CreateObject("ItemManager")->AddComponent<ItemManager>();
    BuildCamera(world, *game);
    BuildArena(world);
    SetCharacterTemplates(*game);
    ArenaPanels::BuildHud(world, *game);
    ArenaPanels::BuildPausePanel(world, *game);
    ArenaPanels::BuildRevivePanel(world, *game);
    ArenaPanels::BuildGameOverPanels(world, *game);
    ArenaPanels::BuildCataloguePage(world, *game);
    ArenaPanels::BuildLoadingCover(world, *game);
}

}  // namespace skyrun
