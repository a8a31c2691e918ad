/*
 * Assembles the arena in tutorial mode and lays the tutorial's own panels over it. The
 * GameManager's `wiring` is the shared state: the stage and panel builders receive the manager,
 * and the TutorialManager then takes its context and loading cover from it.
 */
#include "game/scenes/TutorialScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/GameManager.h"
#include "game/arena/TutorialManager.h"
#include "game/characters/ItemManager.h"
#include "game/scenes/LevelScene.h"
#include "game/sound/AudioManager.h"
#include "game/templates/ArenaPanels.h"
#include "game/templates/TutorialPanels.h"

namespace skyrun {

void TutorialScene::Register(Options options) {
    LevelScene::RegisterTemplates();
    // The options are captured by value, since the scene is built after Register has returned.
    World::RegisterScene(kName, [options](World& world) { Build(world, options); });
}

void TutorialScene::Build(World& world, const Options& options) {
    // Lives until Build returns, so every object below is created within it.
    World::BuildScope scope(world);
    GameObject* managers = world.CreateObject("GameManager");
    auto* game = managers->AddComponent<GameManager>();
    // Set before the stage and panels are built, as they are all handed this manager.
    game->wiring.isTutorial = true;
    game->wiring.audioManager = managers->AddComponent<AudioManager>();
    game->wiring.itemManager = world.CreateObject("ItemManager")->AddComponent<ItemManager>();
    LevelScene::BuildStage(world, *game);
    ArenaPanels::BuildHud(world, *game);
    ArenaPanels::BuildPausePanel(world, *game);
    ArenaPanels::BuildLoadingCover(world, *game);
    auto* tutorial = world.CreateObject("Tutorial")->AddComponent<TutorialManager>();
    tutorial->run = game->Context();
    // Must follow ArenaPanels::BuildLoadingCover, which is given the manager to wire up.
    tutorial->loadingImage = game->wiring.loadingImage;
    tutorial->stepSound = "tutorial_step";
    tutorial->doneSound = "tutorial_done";
    tutorial->finishSound = "tutorial_cheer";
    TutorialPanels::BuildHints(world, *tutorial, options.desktopControls);
    TutorialPanels::BuildTitle(world, *tutorial);
    TutorialPanels::BuildBalloon(world, *tutorial);
}

}  // namespace skyrun
