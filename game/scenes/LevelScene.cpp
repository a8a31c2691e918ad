/*
 * Assembles the arena scene and ties its pieces together through the GameManager's `wiring` fields
 * and the LevelManager's members. Registration comes first, because building looks its templates
 * up by name. Build then makes the managers, the stage (camera, paper, ground, character
 * templates), the level's data and last the panels, which receive a manager that already knows its
 * level, items and camera. BuildStage also works without the rest, for a caller that brings its
 * own GameManager, and hands back the camera's switched-off colour effect.
 */
#include "game/scenes/LevelScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VignetteEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/arena/CameraController.h"
#include "game/arena/GameManager.h"
#include "game/arena/InvertFade.h"
#include "game/arena/LevelManager.h"
#include "game/arena/MenuNavigationSwitch.h"
#include "game/arena/ShakeDamper.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemManager.h"
#include "game/common/Tags.h"
#include "game/levels/LevelsJson.h"
#include "game/session/GameSession.h"
#include "game/sound/AudioManager.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/ArenaPanels.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/CharacterTemplate.h"
#include "game/templates/EnemyTemplateNames.h"
#include "game/templates/FieldEnemyTemplates.h"
#include "game/templates/FollowerTemplates.h"
#include "game/templates/GroundEnemyTemplates.h"
#include "game/templates/HeartBarTemplate.h"
#include "game/templates/LevelHud.h"
#include "game/templates/StarTemplate.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

// Shared by RegisterTemplates and SetCharacterTemplates, so the name registered and the name
// looked up cannot drift apart.
constexpr const char* kPaperHole = "Paper Hole";

// The bars beside the view continue the tiles' rules (3 of the tile's 600 units thick, 90 %
// opaque, one 0.3 below each tile's top) and the margin sprite's red line.
LetterboxFill PaperLetterbox() {
    // The plane is the paper's own z from BuildPaper, so the bars line up with the tiles. Rules
    // fall at y = 0.4 + 0.6k: the tile row centred on y = 5.5 has its top at 8.5 and a rule at
    // 8.2, which is 0.4 + 13 x 0.6. Moving or resizing the tiles means working these numbers out
    // again.
    return {.onWorldPlane = true,
            .planeZ = 0.5f,
            .ruleColor = Color::FromHex("#9FC3E6").WithAlpha(0.9f),
            .ruleSpacing = 0.6f,
            .rulePhase = 0.4f,
            .ruleThickness = 0.03f,
            .margin = true,
            .marginColor = Color::FromHex("#E07A7A"),
            .marginX = -10.04f,
            .marginWidth = 0.04f};
}

// The rig follows the head; the mount sets the camera above the rig's line, so the view shows
// the sky the head climbs into instead of the paper under the ground; the camera below the
// mount shakes on its own animation.
ColorCurvesEffect* BuildCamera(World& world, GameManager& game) {
    GameObject* rig = world.CreateObject("Camera Rig");
    // With the mount's lift of 1 the camera starts at y = 2.5, 8.8 in front of z = 0. At 64
    // degrees it sees 8.8 x tan 32, about 5.5 units, up and down there: roughly y = -3 to 8.
    rig->transform().SetPosition({0.0f, 1.5f, -8.8f});
    game.wiring.cameraController = rig->AddComponent<CameraController>();
    GameObject* mount = world.CreateObject("Camera Mount", &rig->transform());
    mount->transform().SetLocalPosition({0.0f, LevelScene::kCameraLift, 0.0f});
    GameObject* view = world.CreateObject("Main Camera", &mount->transform());
    view->SetTag(Tags::kMainCamera);
    auto* lens = view->AddComponent<Camera>();
    lens->fieldOfView = LevelScene::kFieldOfView;
    lens->letterboxFill = PaperLetterbox();
    game.wiring.gameCamera = view->AddComponent<Animator>();
    game.wiring.gameCamera->SetController(ArenaControllers::GameCamera());
    view->AddComponent<ShakeDamper>();
    game.wiring.vignetteEffect = view->AddComponent<VignetteEffect>();
    auto* invert = view->AddComponent<ColorCurvesEffect>();
    // Off from the start, so the arena opens in its normal colours. The camera object keeps the
    // component; the caller only gets a pointer to switch it with.
    invert->SetEnabled(false);
    return invert;
}

// Gives the level what it spawns and the places to spawn it. The names looked up here must already
// be registered.
void SetUpLevels(LevelManager& level) {
    level.godMode = Session().godMode;
    const auto& names = EnemyTemplateNames::All();
    // Slot i belongs to the i-th name, so the order of All() numbers the enemies: reordering the
    // names renumbers them, and `enemyTemplates` must have room for the whole list.
    for (std::size_t i = 0; i < names.size(); ++i) level.enemyTemplates[i] = Template::Find(names[i]);
    level.starTemplate = Template::Find(StarTemplate::kName);
    // Clouds start at y = 9.5, above the 8 or so that the camera sees from its starting position,
    // while the trees stand on the ground line at y = 0.
    level.cloudSpawnPoints = {{-6.0f, 9.5f, 0.0f}, {0.0f, 9.5f, 0.0f}, {6.0f, 9.5f, 0.0f}};
    level.treeSpawnPoints = {
        {-7.0f, 0.0f, 0.0f}, {-2.5f, 0.0f, 0.0f}, {2.5f, 0.0f, 0.0f}, {7.0f, 0.0f, 0.0f}};
    level.Levels = LevelsJson::Load(LevelsJson::DefaultPath());
}

// Notebook paper in tiles of 6 x 6 units (ten rules each), with the margin near the left edge;
// it reaches below the ground, which the camera sees while the head flies low.
void BuildPaper(World& world) {
    GameObject* paper = world.CreateObject("Paper");
    paper->transform().SetPosition({0.0f, 5.5f, 0.5f});
    // Six columns and four rows. Centres run from x = -15 to 15 and from y = 5.5 - 12 = -6.5 to
    // 11.5, so the paper covers x = -18 to 18 and y = -9.5 to 14.5. The step equals the tile size;
    // a different step would open gaps or overlap the rules.
    for (int column = -1; column < 5; ++column)
        for (int row = -1; row < 3; ++row) {
            GameObject* tile = world.CreateObject("Tile", &paper->transform());
            tile->transform().SetLocalPosition({-9.0f + 6.0f * static_cast<float>(column),
                                                -6.0f + 6.0f * static_cast<float>(row), 0.0f});
            tile->AddComponent<SpriteRenderer>(SpriteDef{
                .sprite = "arena/paper_tile", .size = {6.0f, 6.0f}, .sortingOrder = -100});
        }
    GameObject* margin = world.CreateObject("Margin", &paper->transform());
    // The strip covers x = -11.1 to -9.7, which takes in the red line at -10.04 that the letterbox
    // bars repeat.
    margin->transform().SetLocalPosition({-10.4f, 0.0f, 0.0f});
    margin->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "arena/paper_margin", .size = {1.4f, 30.0f}, .sortingOrder = -99});
}

void BuildArena(World& world) {
    BuildPaper(world);
    GameObject* ground = world.CreateObject("Ground");
    ground->SetTag(Tags::kGround);
    ground->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The pivot leaves 15 % of the height, 0.24 units, above y = 0, so the drawing rises slightly
    // over the surface of the collider.
    ground->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "arena/ground",
                                                   .size = {40.0f, 1.6f},
                                                   .pivot = {0.5f, 0.85f},
                                                   .sortingOrder = -50});
    // The box spans y = -2 to 0, its top exactly on the ground line. The offset is minus half the
    // height, so the two have to change together.
    auto* floor = ground->AddComponent<BoxCollider2D>(Vec2(40.0f, 2.0f));
    floor->SetOffset({0.0f, -1.0f});
}

// The enum values double as array indices, so CharacterNames has to run from 0 to kCharacterCount
// - 1 without gaps. The dressed variants are the ones looked up.
void SetCharacterTemplates(GameManager& game) {
    for (int index = 0; index < kCharacterCount; ++index)
        game.wiring.playerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(CharacterDressing::DressedName(static_cast<CharacterNames>(index)));
    game.wiring.paperHoleTemplate = Template::Find(kPaperHole);
}

// Followers are indexed by their enum in the same way as the characters. The link from `game` back
// to the returned manager is left to the caller.
ItemManager* BuildItemManager(World& world, GameManager& game) {
    auto* items = world.CreateObject("ItemManager")->AddComponent<ItemManager>();
    items->gameManager = &game;
    items->characterItems = ItemCatalogue::Build();
    for (int index = 0; index < kFollowerCount; ++index)
        items->followerTemplates[static_cast<std::size_t>(index)] =
            Template::Find(FollowerTemplates::TemplateName(static_cast<FollowerNames>(index)));
    return items;
}

}  // namespace

// Separate from Register so that a scene borrowing the arena can have the templates without
// registering "Level" as well.
void LevelScene::RegisterTemplates() {
    CharacterTemplate::RegisterAll();
    CharacterDressing::Register();
    FollowerTemplates::Register();
    GroundEnemyTemplates::Register();
    FieldEnemyTemplates::Register();
    StarTemplate::Register();
    HeartBarTemplate::Register();
    Template::Register(kPaperHole, [](GameObject& root) {
        root.AddComponent<SpriteRenderer>(
            SpriteDef{.sprite = "arena/paper_hole", .size = {1.7f, 1.7f}, .sortingOrder = 5});
    });
}

// Templates are registered at once, while the scene's builder only runs when a world is built, so
// its lookups come later.
void LevelScene::Register() {
    RegisterTemplates();
    World::RegisterScene(kName, [](World& world) { Build(world); });
}

// Fills only the camera and template wiring of `game`, and needs the templates registered
// beforehand.
ColorCurvesEffect* LevelScene::BuildStage(World& world, GameManager& game) {
    ColorCurvesEffect* invert = BuildCamera(world, game);
    BuildArena(world);
    SetCharacterTemplates(game);
    return invert;
}

void LevelScene::Build(World& world) {
    World::BuildScope scope(world);
    // Enemies and shots first met in a later wave then find their animations parsed and their
    // art names shared, instead of reading and parsing a file in the middle of play (once per
    // run of the game).
    AnimatorControllerLoader::LoadAll();
    SpriteCache::InternArtNames();
    GameObject* managers = world.CreateObject("GameManager");
    auto* game = managers->AddComponent<GameManager>();
    game->wiring.audioManager = managers->AddComponent<AudioManager>();
    managers->AddComponent<MenuNavigationSwitch>()->gameManager = game;
    auto* level = world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    game->wiring.levelManager = level;
    game->wiring.itemManager = BuildItemManager(world, *game);
    // This has to come before the fade is added: the fade sits on the camera object, which is
    // reached through the returned effect.
    level->invertColorEffect = BuildStage(world, *game);
    auto* fade = level->invertColorEffect->gameObject().AddComponent<InvertFade>();
    fade->level = level;
    fade->effect = level->invertColorEffect;
    SetUpLevels(*level);
    FieldEnemyTemplates::Assign(*game);
    ArenaPanels::BuildHud(world, *game);
    LevelHud::Build(world, *game, *level);
    HeartBarTemplate::Build(world, *game);
    ArenaPanels::BuildPausePanel(world, *game);
    ArenaPanels::BuildRevivePanel(world, *game);
    ArenaPanels::BuildGameOverPanels(world, *game);
    ArenaPanels::BuildCataloguePage(world, *game);
    ArenaPanels::BuildLoadingCover(world, *game);
}

}  // namespace skyrun
