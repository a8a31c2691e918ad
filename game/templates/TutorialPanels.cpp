/*
 * Builds the tutorial's screen hints, its title banner and the balloon in three separate calls
 * that share only the TutorialManager they fill in. Hands, hints, closing text, praise and balloon
 * are left inactive, so at first only the banner with its title can be seen. BuildBalloon also
 * reads from the manager and needs the star template registered before it is called.
 */
#include "game/templates/TutorialPanels.h"

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arena/TutorialManager.h"
#include "game/templates/ArenaControllers.h"
#include "game/templates/StarTemplate.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {

using UF = UiFactory;
// Left-hand pieces use the negative value. A hint with keys is 820 wide, so at 500 it spans 90 to
// 910: clear of its twin on the other side and inside the half width of 960. At height 40 its
// lower edge is 40 - 215 = -175, just above the ring's top at -200.
constexpr float kHandX = 500.0f;
// The hints of the first three steps, above the hands pressing below them.
constexpr float kHintY = 40.0f;
constexpr Vec3 kBalloonAt{4.5f, 2.6f, 0.0f};
// Added to kBalloonAt to give the star's place, (4.5, 2.75, -0.1).
constexpr Vec3 kStarOffset{0.0f, 0.15f, -0.1f};

Animator* AddUnscaledAnimator(GameObject& object, const char* controller) {
    auto* animator = object.AddComponent<Animator>(controller);
    // Hands and hints move while the step holds the game still.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    return animator;
}

// A pressing hand whose fingertip sits on a pulsing ring at `position`.
GameObject* BuildHand(GameObject& canvas, const char* name, Vec2 position, bool mirrored) {
    RectTransform* root = UF::Box(canvas, name, {.position = position, .size = {220, 220}});
    UF::AddImage(root->gameObject(), "Ring", "tutorial/tap_ring", {.size = {200, 200}});
    // The pivot is the point of the picture that lands on the box's middle, 47% across and 95% up.
    // The ring is centred on that same middle, so changing the pivot moves the fingertip off the
    // ring.
    UF::AddImage(root->gameObject(), "Hand", "tutorial/hand",
                 {.size = {230, 230}, .pivot = {0.47f, 0.95f}});
    // Flips about the box's middle, so the fingertip stays at `position` and only the hand's lean
    // changes sides.
    if (mirrored) root->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    AddUnscaledAnimator(root->gameObject(), "tutorial_hand");
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

// A paper note with the hint and, on a desktop, a smaller line naming the keys.
GameObject* BuildHint(GameObject& canvas, const char* name, Vec2 position, const Phrase& hint,
                      const Phrase* keys) {
    // Room for four lines of hint and three of keys: the longer languages need them.
    const Vec2 size{keys ? 820.0f : 740.0f, keys ? 430.0f : 290.0f};
    // A null `keys` leaves out the second line and also picks the smaller paper, with the hint
    // centred on it.
    RectTransform* note = UF::Box(canvas, name, {.position = position, .size = size});
    GameObject& root = note->gameObject();
    UF::AddImage(root, "Paper", "ui/panel", {.size = size});
    // With keys the paper reaches from -215 to 215. The hint, 230 tall at 85, takes -30 to 200,
    // and the key line, 130 tall at -125, takes -190 to -60, which leaves a gap of 30 between
    // them.
    const float textY = keys ? 85.0f : 0.0f;
    UF::AddText(root, "Hint", hint, {.position = {0, textY}, .size = {size.x - 90, 230}}, 48);
    if (keys) {
        Text* line = UF::AddText(root, "Keys", *keys,
                                 {.position = {0, -125}, .size = {size.x - 90, 130}}, 34);
        line->color = Color::FromHex("#3A6FB8");
    }
    root.AddComponent<Animator>()->SetController(ArenaControllers::PopPanel());
    root.GetComponent<Animator>()->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    root.SetActive(false);
    return &root;
}

}  // namespace

void TutorialPanels::BuildHints(World& world, TutorialManager& tutorial, bool keyHints) {
    // Order 15 lies above the HUD (10) and the title canvas (14) but below the revive offer (20).
    Canvas* canvas = UF::ScreenCanvas(world, "Tutorial Hints", 15);
    GameObject& root = canvas->gameObject();
    tutorial.rightHand = BuildHand(root, "Right Hand", {kHandX, -300}, false);
    tutorial.leftHand = BuildHand(root, "Left Hand", {-kHandX, -300}, true);
    const Phrase right("Tutorial/Keys Right");
    const Phrase left("Tutorial/Keys Left");
    const Phrase up("Tutorial/Keys Up");
    tutorial.rightHand_text = BuildHint(root, "Right Hint", {kHandX, kHintY},
                                        Phrase("Tutorial/Move Right"), keyHints ? &right : nullptr);
    tutorial.leftHand_text = BuildHint(root, "Left Hint", {-kHandX, kHintY},
                                       Phrase("Tutorial/Move Left"), keyHints ? &left : nullptr);
    tutorial.moveUp_text = BuildHint(root, "Up Hint", {0, kHintY}, Phrase("Tutorial/Move Up"),
                                     keyHints ? &up : nullptr);
    // This hint has no key line in any build. At 290 tall it spans -475 to -185, low on the
    // screen.
    tutorial.collectBaloon_text =
        BuildHint(root, "Balloon Hint", {0, -330}, Phrase("Tutorial/Collect Balloon"), nullptr);
}

void TutorialPanels::BuildTitle(World& world, TutorialManager& tutorial) {
    Canvas* canvas = UF::ScreenCanvas(world, "Tutorial Title", 14);
    // Anchored to the top middle of the screen: the banner's centre hangs 270 below the edge, so
    // it covers 185 to 355 units down.
    RectTransform* banner =
        UF::Box(canvas->gameObject(), "Banner",
                {.position = {0, -270}, .size = {900, 170}, .anchor = {0.5f, 1}});
    GameObject& root = banner->gameObject();
    UF::AddImage(root, "Paper", "ui/panel", {.size = {900, 170}});
    tutorial.titleText =
        &UF::AddText(root, "Title", Phrase("Tutorial/Title"), {.size = {820, 140}}, 84)
             ->gameObject();
    // Shares the title's place and box, so the two would overprint if both were active; this one
    // starts hidden.
    GameObject& finish =
        UF::AddText(root, "Finish", Phrase("Tutorial/Finish"), {.size = {820, 140}}, 72)
            ->gameObject();
    finish.SetActive(false);
    tutorial.finishText = &finish;
    // Sits on the banner itself, so one animator moves the paper and both texts together.
    tutorial.titleAnimator = AddUnscaledAnimator(root, "pop_panel");
    // A child of the canvas and not of the banner, so the banner's animation leaves it alone. It
    // has its own animator, and the manager gets only its object.
    Text* perfect = UF::AddText(canvas->gameObject(), "Perfect", Phrase("Tutorial/Perfect"),
                                {.position = {0, 60}, .size = {1200, 240}}, 170);
    perfect->color = Color::FromHex("#E07A7A");
    AddUnscaledAnimator(perfect->gameObject(), "pop_panel");
    perfect->gameObject().SetActive(false);
    tutorial.perfect_text = &perfect->gameObject();
}

void TutorialPanels::BuildBalloon(World& world, TutorialManager& tutorial) {
    GameObject* balloon = world.CreateObject("Balloon");
    balloon->transform().SetPosition(kBalloonAt);
    GameObject* art = world.CreateObject("Balloon Art", &balloon->transform());
    // With the pivot at 0.66 of a height of 3, the picture reaches 1.98 below the balloon's
    // position and 1.02 above it.
    art->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "tutorial/balloon",
                                                .size = {2.0f, 3.0f},
                                                .pivot = {0.5f, 0.66f},
                                                .sortingOrder = 6});
    // Placed on the parent, so the picture and the star move as one. Unlike the hands and hints,
    // it keeps the animator's default update mode.
    balloon->AddComponent<Animator>("tutorial_balloon");
    // The tutorial's star sits in the balloon: resting on it pops the balloon and ends the lesson.
    GameObject* star = Instantiate(Template::Find(StarTemplate::kName), kBalloonAt + kStarOffset,
                                   IdentityQuat(), &balloon->transform());
    tutorial.point = star->GetComponent<StarManager>();
    // `run` is copied once, so the manager's own `run` must be set before this call. A star
    // without a StarManager leaves `point` null and is not wired up.
    if (tutorial.point) {
        tutorial.point->owner = &tutorial;
        tutorial.point->run = tutorial.run;
    }
    balloon->SetActive(false);
}

}  // namespace skyrun
