/*
 * Builds the heart bar as a small world canvas and registers the single heart it is filled with.
 * Register has to run before Build, which looks the heart template up and gives it to the
 * EnergyBarController. Build leaves the row empty and ends by storing the controller in the run
 * manager's wiring.
 */
#include "game/templates/HeartBarTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/EnergyBarController.h"
#include "game/arena/GameManager.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

// At the canvas scale of 0.01 a heart is 0.64 world units wide.
constexpr float kHeartSize = 64.0f;

void BuildHeart(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    // Anchored to the middle of the row's left edge, so a heart's position is counted from there.
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetSize({kHeartSize, kHeartSize});
    auto* image = root.AddComponent<Image>();
    image->SetSprite("ui/heart");
    image->raycastTarget = false;
    root.AddComponent<Animator>("heart");
}

}  // namespace

void HeartBarTemplate::Register() {
    Template::Register(kHeart, BuildHeart);
}

void HeartBarTemplate::Build(World& world, GameManager& game) {
    Canvas* canvas = UiFactory::WorldCanvas(world, "Heart Bar", {400, 200}, 0.01f);
    GameObject& bar = canvas->gameObject();
    auto* controller = bar.AddComponent<EnergyBarController>();
    // Just under the head and close behind it, so the hearts are read where the eyes are and
    // never sit under the title or the score.
    controller->offset = {0.0f, -1.4f, -0.2f};
    controller->damping = 6.0f;
    // Starts at (0, 3.6, -0.2), the place that belongs to a head at (0, 5, 0). The offset must
    // already be set here.
    bar.transform().SetPosition(Vec3(0.0f, 5.0f, 0.0f) + controller->offset);
    controller->heartsContainer = UiFactory::Box(bar, "Hearts", {.size = {0, kHeartSize}});
    controller->heartImage = Template::Find(kHeart);
    Text* countdown = UiFactory::AddText(bar, "Regeneration", "", {.size = {220, 60}}, 44, true);
    countdown->gameObject().SetActive(false);
    controller->regenerationText = countdown;
    controller->myAnimator = bar.AddComponent<Animator>("heart_bar");
    game.wiring.energyBarController = controller;
}

}  // namespace skyrun
