#include "game/scenes/MainMenuScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/DataStorage.h"
#include "game/frontend/MainMenuStandIn.h"
#include "game/frontend/MusicManager.h"
#include "game/scenes/CatalogueScene.h"
#include "game/scenes/DailyRewardScene.h"
#include "game/scenes/SpinnerScene.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

void BuildMenu(World& world, Animator* cover) {
    Canvas* canvas = UF::ScreenCanvas(world, "Menu", 0);
    GameObject& root = canvas->gameObject();
    StartupScene::BuildPaperBackdrop(root);
    UF::AddText(
        root, "Title", "Gorvik: Skyrun",
        {.position = {0, -80}, .size = {1400, 160}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}}, 110,
        true);
    // The menu is rebuilt on every visit, so the translated caption is read once here.
    const std::string best = Platform::Localization().Translate("Game/Game Over/High Score");
    UF::AddText(root, "Best", best + ": " + std::to_string(DataStorage::GetHighscore()),
                {.position = {0, -250}, .size = {900, 90}, .anchor = {0.5f, 1}, .pivot = {0.5f, 1}},
                56, true);
    auto* menu = root.AddComponent<MainMenuStandIn>();
    menu->loadingImage = cover;
    Button* go = UF::AddButton(root, "Go", "", {.size = {420, 220}}, [menu] { menu->Go(); });
    UF::AddText(go->gameObject(), "Label", Phrase("Main Menu/Play"), {.size = {420, 220}}, 96);
    UF::AddButton(root, "Spinner", Phrase("Main Menu/Spinner"),
                  {.position = {-360, -330}, .size = {380, 140}},
                  [menu] { menu->Open(SpinnerScene::kName); });
    UF::AddButton(root, "Daily Reward", Phrase("Main Menu/Daily Reward/Title"),
                  {.position = {360, -330}, .size = {380, 140}},
                  [menu] { menu->Open(DailyRewardScene::kName); });
    UF::AddButton(root, "Catalogue", Phrase("Main Menu/Catalogue"),
                  {.position = {0, -460}, .size = {380, 120}},
                  [menu] { menu->Open(CatalogueScene::kName); });
}
}  // namespace

void MainMenuScene::Register() {
    World::RegisterScene(kName, Build);
}

void MainMenuScene::Build(World& world) {
    StartupScene::BuildCamera(world);
    BuildMenu(world, StartupScene::BuildLoadingCover(world));
    // The menu music plays on across scenes; back in the menu it comes up again.
    MusicManager::Ensure(world).SetMusicState(MainMenuMusicState::Normal);
}

}  // namespace skyrun
