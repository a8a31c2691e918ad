#include "game/templates/ArenaPanels.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/arena/GameOverScript.h"
#include "game/catalogue/CatalogueView.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/CataloguePagePanel.h"
#include "game/templates/GameOverPanel.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;

// Runs `call` on the run manager if it still exists.
std::function<void()> On(GameManager& game, void (GameManager::*call)()) {
    Ref<GameManager> ref = &game;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller,
                      bool unscaled) {
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(std::move(controller));
    if (unscaled) animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// A torn-paper panel that pops in when shown; its content goes under the returned object.
GameObject& PopPanel(GameObject& parent, Vec2 position, Vec2 size) {
    RectTransform* content = UF::Box(parent, "Content", {.position = position, .size = size});
    AddAnimator(content->gameObject(), ArenaControllers::PopPanel(), true);
    UF::AddImage(content->gameObject(), "Paper", "ui/panel", {.size = size});
    return content->gameObject();
}

void BuildScore(GameObject& hud, GameManager& game) {
    // A scrap of paper under the score keeps it readable over the inverted look.
    UF::AddImage(hud, "Score Paper", "ui/panel",
                 {.position = {0, -90}, .size = {420, 130}, .anchor = {0.5f, 1.0f}});
    Text* score =
        UF::AddText(hud, "Score", "0",
                    {.position = {0, -90}, .size = {600, 120}, .anchor = {0.5f, 1.0f}}, 96, true);
    game.playerScoreText = score;
    game.playerScoreAnimator =
        AddAnimator(score->gameObject(), ArenaControllers::ScoreBlink(), false);
    RectTransform* sub = UF::Box(
        hud, "Score Sub", {.position = {0, -175}, .size = {500, 70}, .anchor = {0.5f, 1.0f}});
    Text* best = UF::AddText(sub->gameObject(), "New Best", Phrase("Game/New Best"),
                             {.size = {500, 70}}, 52);
    best->color = Color::FromHex("#E07A7A");
    best->gameObject().SetActive(false);
    game.playerScoreSubAnimator =
        AddAnimator(sub->gameObject(), ArenaControllers::ScoreSub(), false);
}

}  // namespace

void ArenaPanels::BuildHud(World& world, GameManager& game) {
    Canvas* canvas = UF::ScreenCanvas(world, "HUD", 10);
    GameObject& hud = canvas->gameObject();
    BuildScore(hud, game);
    Button* pause =
        UF::AddButton(hud, "Pause Button", "",
                      {.position = {-110, -110}, .size = {150, 150}, .anchor = {1.0f, 1.0f}},
                      On(game, &GameManager::pauseGame), "ui/pause_button");
    // The arrows and Space fly the head: focus must not land here for Space to press it.
    pause->navigable = false;
    game.pauseButton = AddAnimator(pause->gameObject(), ArenaControllers::PauseButton(), true);
}

void ArenaPanels::BuildPausePanel(World& world, GameManager& game) {
    // The note hangs to the left of the point it is placed at, so the run's placement rule
    // (heads far left get it 7 units to their right) keeps it on the page on both sides.
    Canvas* canvas = UF::WorldCanvas(world, "Pause Panel", {520, 470}, 0.01f);
    GameObject& content = PopPanel(canvas->gameObject(), {-260, 0}, {520, 470});
    UF::AddText(content, "Title", Phrase("Game/Paused"), {.position = {0, 160}, .size = {480, 90}},
                72);
    UF::AddButton(content, "Resume", Phrase("Game/Resume"),
                  {.position = {0, 45}, .size = {380, 105}}, On(game, &GameManager::resumeGame));
    UF::AddButton(content, "Restart", Phrase("Game/Restart"),
                  {.position = {-100, -95}, .size = {190, 105}}, On(game, &GameManager::Restart));
    UF::AddButton(content, "Main Menu", Phrase("Game/Main Menu"),
                  {.position = {100, -95}, .size = {190, 105}},
                  On(game, &GameManager::GoToMainMenu));
    canvas->transform().SetPosition({0.0f, 5.0f, -1.0f});
    canvas->gameObject().SetActive(false);
    game.pausePanel = &canvas->gameObject();
}

void ArenaPanels::BuildRevivePanel(World& world, GameManager& game) {
    Canvas* canvas = UF::ScreenCanvas(world, "Revive Panel", 20);
    GameObject& content = PopPanel(canvas->gameObject(), {0, 0}, {760, 620});
    UF::AddText(content, "Title", Phrase("Game/Revive/Title"),
                {.position = {0, 220}, .size = {640, 100}}, 80);
    Text* timer =
        UF::AddText(content, "Timer", "5", {.position = {0, 95}, .size = {200, 130}}, 120, true);
    game.reviveTimerText = timer;
    game.reviveButton =
        UF::AddButton(content, "Revive Button", Phrase("Game/Revive/Watch"),
                      {.position = {0, -70}, .size = {480, 130}}, On(game, &GameManager::Revive));
    UF::AddButton(content, "Skip Button", Phrase("Game/Revive/No Thanks"),
                  {.position = {0, -215}, .size = {320, 95}}, On(game, &GameManager::SkipRevive));
    canvas->gameObject().SetActive(false);
    game.revivePanel = &canvas->gameObject();
}

void ArenaPanels::BuildGameOverPanels(World& world, GameManager& game) {
    game.gameoverPanelLeft = GameOverPanel::Build(world, game, "Game Over Left", -1.0f);
    game.gameoverPanelRight = GameOverPanel::Build(world, game, "Game Over Right", 1.0f);
}

void ArenaPanels::BuildCataloguePage(World& world, GameManager& game) {
    CataloguePagePanel::Build(world, game);
}

void ArenaPanels::BuildLoadingCover(World& world, GameManager& game) {
    game.loadingImage = UF::LoadingCover(world, [](GameObject& cover) { UF::PaperSheet(cover); });
}

}  // namespace skyrun
