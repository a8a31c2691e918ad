/*
 * Assembles the arena's display and panels in code and fills `game.wiring` with the parts the run
 * manager has to reach later. Control flows back through the buttons, whose callbacks call the run
 * manager's methods by way of a Ref. The pause and revive panels are built complete and then
 * switched off, so showing one later only takes activating its root.
 */
#include "game/templates/ArenaPanels.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/HudLayout.h"
#include "game/arena/HudSeeThrough.h"
#include "game/catalogue/CatalogueView.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/CataloguePagePanel.h"
#include "game/templates/GameOverPanel.h"
#include "game/templates/LoadingCard.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;

// Runs `call` on the run manager if it still exists.
std::function<void()> On(GameManager& game, void (GameManager::*call)()) {
    // The lambda holds a Ref, not the `game` reference, because a button can outlive the run
    // manager. The test happens at each press, and a press after the manager is gone does nothing.
    Ref<GameManager> ref = &game;
    return [ref, call] {
        if (ref) (ref.Get()->*call)();
    };
}

// `unscaled` makes the animator ignore the game's time scale, so it keeps moving while game time
// is slowed or stopped. The pop panels and the pause button ask for this; the two score animators
// follow game time.
Animator* AddAnimator(GameObject& object, std::shared_ptr<const AnimatorController> controller,
                      bool unscaled) {
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(std::move(controller));
    if (unscaled) animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// A torn-paper panel that pops in when shown; its content goes under the returned object.
GameObject& PopPanel(GameObject& parent, Vec2 position, Vec2 size) {
    // The animator sits on this child, not on the panel's root. Activating the root enables the
    // child, and that is what starts the pop, so callers must put their texts and buttons under
    // the returned object for them to move with the paper.
    RectTransform* content = UF::Box(parent, "Content", {.position = position, .size = size});
    AddAnimator(content->gameObject(), ArenaControllers::PopPanel(), true);
    UF::AddImage(content->gameObject(), "Paper", "ui/panel", {.size = size});
    return content->gameObject();
}

void BuildScore(GameObject& hud, GameManager& game) {
    // A scrap of paper under the score keeps it readable over the inverted look.
    UF::AddImage(hud, "Score Paper", "ui/panel",
                 {.position = HudLayout::kScorePlateAt,
                  .size = HudLayout::kScorePlateSize,
                  .anchor = {0.5f, 1.0f}});
    // Shares the plate's position, width and top-centre anchor, so a change to those layout
    // constants moves paper and digits together. The height of 120 is separate and does not follow
    // the plate.
    Text* score = UF::AddText(hud, "Score", "0",
                              {.position = HudLayout::kScorePlateAt,
                               .size = {HudLayout::kScorePlateSize.x, 120},
                               .anchor = {0.5f, 1.0f}},
                              96, true);
    game.wiring.playerScoreText = score;
    game.wiring.playerScoreAnimator =
        AddAnimator(score->gameObject(), ArenaControllers::ScoreBlink(), false);
    // The animator goes on this box and the text is a child of it, because the controller animates
    // a child by its name, "New Best". Renaming that child would cut it off from the animation.
    RectTransform* sub = UF::Box(hud, "Score Sub",
                                 {.position = HudLayout::kNewBestAt,
                                  .size = HudLayout::kNewBestSize,
                                  .anchor = {0.5f, 1.0f}});
    Text* best = UF::AddText(sub->gameObject(), "New Best", Phrase("Game/New Best"),
                             {.size = HudLayout::kNewBestSize}, 40);
    best->color = Color::FromHex("#E07A7A");
    // Hidden from the start, so the words stay off the screen until a new best is announced.
    best->gameObject().SetActive(false);
    game.wiring.playerScoreSubAnimator =
        AddAnimator(sub->gameObject(), ArenaControllers::ScoreSub(), false);
}

}  // namespace

void ArenaPanels::BuildHud(World& world, GameManager& game) {
    Canvas* canvas = UF::ScreenCanvas(world, "HUD", 10);
    GameObject& hud = canvas->gameObject();
    // Has to come before the see-through covers below, which look up the score's objects by name.
    BuildScore(hud, game);
    Button* pause = UF::AddButton(
        hud, "Pause Button", "",
        {.position = HudLayout::kPauseAt, .size = HudLayout::kPauseSize, .anchor = {1.0f, 1.0f}},
        On(game, &GameManager::pauseGame), "ui/pause_button");
    // The arrows and Space fly the head: focus must not land here for Space to press it.
    pause->navigable = false;
    game.wiring.pauseButton = AddAnimator(pause->gameObject(), ArenaControllers::PauseButton(), true);
    auto* seeThrough = hud.AddComponent<HudSeeThrough>();
    // Gives each named HUD object a CanvasGroup and gathers the groups into one cover. Every name
    // must match an object already built under `hud`, since the result of Find is used directly;
    // renaming a HUD object means changing the lists below as well.
    auto cover = [&hud](std::initializer_list<const char*> names) {
        HudSeeThrough::Cover made;
        for (const char* name : names)
            made.groups.emplace_back(
                hud.transform().Find(name)->gameObject().AddComponent<CanvasGroup>());
        return made;
    };
    // The paper, the digits and the "new best" line form a single cover, while the pause button
    // has one to itself.
    seeThrough->covers.push_back(cover({"Score Paper", "Score", "Score Sub"}));
    seeThrough->covers.push_back(cover({"Pause Button"}));
}

void ArenaPanels::BuildPausePanel(World& world, GameManager& game) {
    // The run places the panel by the head; it draws in the middle of the screen over the
    // dimmed game, whatever side of the head it was placed on.
    // Low enough to clear a star pointer hanging below the score plate on a 21:9 screen.
    GameObject* root = world.CreateObject("Pause Panel");
    RectTransform* frame =
        UF::PanelOverHud(*root, {.position = {0, -80}, .size = {680, 500}}, true);
    // Wide enough for the longest translation of Restart and Main menu at a readable size.
    GameObject& content = PopPanel(frame->gameObject(), {0, 0}, {680, 500});
    UF::AddText(content, "Title", Phrase("Game/Paused"), {.position = {0, 170}, .size = {600, 90}},
                72);
    UF::AddButton(content, "Resume", Phrase("Game/Resume"),
                  {.position = {0, 50}, .size = {480, 110}}, On(game, &GameManager::resumeGame));
    // Restart and Main Menu share a row: 290 wide and centred at -152 and 152, they span -297 to
    // -7 and 7 to 297. That leaves a gap of 14 between them and keeps both inside the 680-wide
    // paper, so a wider button needs new positions too.
    UF::AddButton(content, "Restart", Phrase("Game/Restart"),
                  {.position = {-152, -95}, .size = {290, 110}}, On(game, &GameManager::Restart));
    UF::AddButton(content, "Main Menu", Phrase("Game/Main Menu"),
                  {.position = {152, -95}, .size = {290, 110}},
                  On(game, &GameManager::GoToMainMenu));
    // Only a starting place, as the run moves the root when it shows the panel.
    root->transform().SetPosition({0.0f, 5.0f, -1.0f});
    // It is the root that gets switched off and wired, so the frame and content below it stay
    // active themselves and appear as soon as the root does.
    root->SetActive(false);
    game.wiring.pausePanel = root;
}

void ArenaPanels::BuildRevivePanel(World& world, GameManager& game) {
    Canvas* canvas = UF::ScreenCanvas(world, "Revive Panel", 20);
    GameObject& content = PopPanel(canvas->gameObject(), {0, 0}, {760, 620});
    UF::AddText(content, "Title", Phrase("Game/Revive/Title"),
                {.position = {0, 220}, .size = {640, 100}}, 80);
    // "5" is just the first text; the wired reference lets the run manager change it during the
    // countdown.
    Text* timer =
        UF::AddText(content, "Timer", "5", {.position = {0, 95}, .size = {200, 130}}, 120, true);
    game.wiring.reviveTimerText = timer;
    // The revive button is wired as well as given a callback, so the run manager can reach the
    // button itself. The skip button below has only its callback.
    game.wiring.reviveButton =
        UF::AddButton(content, "Revive Button", Phrase("Game/Revive/Watch"),
                      {.position = {0, -70}, .size = {480, 130}}, On(game, &GameManager::Revive));
    UF::AddButton(content, "Skip Button", Phrase("Game/Revive/No Thanks"),
                  {.position = {0, -215}, .size = {320, 95}}, On(game, &GameManager::SkipRevive));
    // Here the canvas object is the panel's root, so it is the one hidden and wired, not the
    // content.
    canvas->gameObject().SetActive(false);
    game.wiring.revivePanel = &canvas->gameObject();
}

void ArenaPanels::BuildGameOverPanels(World& world, GameManager& game) {
    // Both panels come from the same builder with only the object name differing. Each result must
    // go to the field of its own side, as the run manager tells them apart by field.
    game.wiring.gameoverPanelLeft = GameOverPanel::Build(world, game, "Game Over Left");
    game.wiring.gameoverPanelRight = GameOverPanel::Build(world, game, "Game Over Right");
}

void ArenaPanels::BuildCataloguePage(World& world, GameManager& game) {
    // Nothing is wired at this level; `game` is handed on to the builder.
    CataloguePagePanel::Build(world, game);
}

void ArenaPanels::BuildLoadingCover(World& world, GameManager& game) {
    // Paint is passed as a function, not called here, which leaves the cover's artwork to the card
    // while the factory makes the cover.
    game.wiring.loadingImage = UF::LoadingCover(world, LoadingCard::Paint);
}

}  // namespace skyrun
