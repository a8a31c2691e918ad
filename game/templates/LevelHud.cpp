/*
 * Builds the level's on-screen pieces on one screen canvas: title banner, star pointer,
 * notification and skip button. Each builder anchors its piece to an edge or corner, so it keeps
 * its distance from there on any screen shape, and deactivates it. The pointers go to the level
 * director, except those of the notification, which go into the run manager's wiring; that is how
 * the pieces are filled and shown later.
 */
#include "game/templates/LevelHud.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/GameManager.h"
#include "game/arena/LevelManager.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;

// The animator goes on the object that is itself switched on and off, so one pointer serves to
// show the piece and to play it.
Animator* PopIn(GameObject& object) {
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(ArenaControllers::PopPanel());
    return animator;
}

// Low on the screen, over the paper below the ground line: wherever the head flies the camera
// keeps that strip free of play, so the banner never hides the head, the star or a threat.
void BuildTitle(GameObject& hud, LevelManager& level) {
    // Anchored to the middle of the bottom edge: centred 62 up and 84 high, the banner covers 20
    // to 104 units above it.
    RectTransform* banner = UF::Box(
        hud, "Level Title", {.position = {0, 62}, .size = {1000, 84}, .anchor = {0.5f, 0.0f}});
    UF::AddImage(banner->gameObject(), "Paper", "ui/panel", {.size = {1000, 84}});
    level.levelTitleText =
        UF::AddText(banner->gameObject(), "Text", "", {.size = {960, 76}}, 52, true);
    level.levelTitleAnimator = PopIn(banner->gameObject());
    banner->gameObject().SetActive(false);
}

void BuildPointer(GameObject& hud, LevelManager& level) {
    // Anchor and pivot are both at the top middle, so the arrow's upper side lies on the screen's
    // edge and moving it in x slides it along.
    RectTransform* pointer = UF::Box(
        hud, "Star Pointer", {.size = {90, 90}, .anchor = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}});
    UF::AddImage(pointer->gameObject(), "Arrow", "arena/star_pointer", {.size = {90, 90}});
    pointer->gameObject().SetActive(false);
    level.pointIndicator = &pointer->gameObject();
}

void BuildNotification(GameObject& hud, GameManager& game) {
    // Top left, clear of the head's flight and of the title.
    RectTransform* note = UF::Box(
        hud, "Notification", {.position = {330, -110}, .size = {560, 130}, .anchor = {0.0f, 1.0f}});
    UF::AddImage(note->gameObject(), "Paper", "ui/panel", {.size = {560, 130}});
    game.wiring.mysteryBoxItemImage = UF::AddImage(note->gameObject(), "Icon", "arena/star_fill",
                                            {.position = {-200, 0}, .size = {100, 100}});
    game.wiring.mysteryBoxItemText = UF::AddText(note->gameObject(), "Text", "",
                                          {.position = {60, 0}, .size = {400, 110}}, 60, true);
    game.wiring.mysteryBoxNotificationAnimator = PopIn(note->gameObject());
    note->gameObject().SetActive(false);
}

void BuildSkipButton(GameObject& hud, LevelManager& level) {
    // The callback keeps a Ref, not the reference it was given, and skips the call when that Ref
    // is empty.
    Ref<LevelManager> director = &level;
    // Counted from the bottom right corner, the button ends 20 from the right edge and 40 above
    // the bottom.
    Button* skip = UF::AddButton(hud, "Skip Level", Phrase("Game/Skip Level"),
                                 {.position = {-140, 90}, .size = {240, 100}, .anchor = {1.0f, 0.0f}},
                                 [director] {
                                     if (director) director->SkipLevel();
                                 });
    level.skipLevelButton = &skip->gameObject();
    skip->gameObject().SetActive(false);
}

}  // namespace

void LevelHud::Build(World& world, GameManager& game, LevelManager& level) {
    Canvas* canvas = UF::ScreenCanvas(world, "Level HUD", 12);
    GameObject& hud = canvas->gameObject();
    BuildTitle(hud, level);
    BuildPointer(hud, level);
    BuildNotification(hud, game);
    BuildSkipButton(hud, level);
}

}  // namespace skyrun
