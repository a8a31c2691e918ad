/*
 * Builds a small dodging game: a bird steered by the player, three soldiers shooting at it, and a
 * canvas with the controls. The soldiers get the bird as their target and FireBullet as their way
 * to shoot, while the bird gets OnBulletHit for the moment a bullet strikes. A shot is registered
 * with its soldier when fired, and that is how the hit is later traced back to the one who cheers.
 * The bird is therefore built before the ground and the controls.
 */
#include "game/scenes/DodgerScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/arena/AnalogJoystick.h"
#include "game/arena/DodgerBirdController.h"
#include "game/arena/DodgerGunner.h"
#include "game/common/Tags.h"
#include "game/enemies/BulletMovement.h"
#include "game/scenes/StartupScene.h"
#include "game/templates/EconomyUi.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/UiFactory.h"

namespace skyrun {

namespace {
using UF = UiFactory;

// The height of the soldiers' centres. The ground sprite is centred 1.1 lower, at -5.5, and with a
// height of 1.4 its top edge is at -4.8; soldiers 1.6 high reach down to -5.2, so their feet
// overlap the ground and are drawn over it.
constexpr float kGroundY = -4.4f;

// One definition for two effects. With loop set it gives a steady narrow stream, 12 particles a
// second living 0.6 seconds, so about 7 at a time; without it, a burst of 14 in all directions and
// no steady rate. The gravity has opposite signs in the two cases, and both fade to transparent in
// their own colour.
ParticleSystem* AddBurst(GameObject& parent, const char* name, Color color, bool loop) {
    GameObject* object = parent.world().CreateObject(name, &parent.transform());
    ParticleDef def{.loop = loop, .ratePerSecond = loop ? 12.0f : 0.0f,
                    .burstCount = loop ? 0 : 14, .lifetime = 0.6f, .speed = 3.0f,
                    .spreadDegrees = loop ? 50.0f : 360.0f, .gravity = loop ? -1.0f : 4.0f,
                    .startSize = 0.22f, .startColor = color, .endColor = color.WithAlpha(0.0f),
                    .sortingOrder = 6};
    return object->AddComponent<ParticleSystem>(def);
}

DodgerBirdController* BuildBird(World& world) {
    GameObject* bird = world.CreateObject("Bird");
    bird->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "dodger/bird", .size = {1.4f, 1.4f}, .sortingOrder = 5});
    // Kinematic, so forces and gravity do not move the bird; its position comes from code. The
    // collider is a trigger, which reports an overlap without pushing either side away.
    auto* body = bird->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    bird->AddComponent<CircleCollider2D>(0.55f)->SetIsTrigger(true);
    auto* controller = bird->AddComponent<DodgerBirdController>();
    // The controller gets its body, animator, particles, sparks and sounds from here, so a part
    // added to the bird also has to be assigned to it.
    controller->myRigidBody = body;
    auto* looks = bird->AddComponent<Animator>();
    looks->LoadController("dodger_bird");
    controller->birdAnimator = looks;
    controller->bloodParticle = AddBurst(*bird, "Blood", Color::FromHex("#D9482B"), false);
    controller->steamParticle = AddBurst(*bird, "Steam", Color::FromHex("#B8B8C0"), true);
    GameObject* sparks = world.CreateObject("Sparks", &bird->transform());
    sparks->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "dodger/sparks", .size = {0.7f, 0.7f}, .sortingOrder = 6});
    sparks->transform().SetLocalPosition({0.4f, 0.4f, 0.0f});
    // Hidden at the start; the controller holds the object and can show it.
    sparks->SetActive(false);
    controller->sparksObject = sparks;
    controller->hitSound = EconomyUi::Player(*bird, "hit");
    controller->dieSound = EconomyUi::Player(*bird, "die");
    return controller;
}

// The arena's bullet flying up its own axis, turned from `muzzle` toward `aim`; its paper hole
// is the last child, left showing where it hits. It leaves the scene after a while if it misses.
void FireBullet(DodgerGunner& shooter, Vec3 muzzle, Vec3 aim) {
    World& world = shooter.gameObject().world();
    GameObject* bullet = world.CreateObject("Bullet");
    bullet->SetTag(Tags::kBullet);
    const Vec3 flight = aim - muzzle;
    bullet->transform().SetPosition(muzzle);
    // The bullet flies along its own y axis, so the angle is measured from straight up,
    // counterclockwise: a flight of (0, 1) gives 0 degrees, (1, 0) gives -90 and (-1, 0) gives 90.
    // Swapping the arguments or dropping the minus would send it elsewhere. If muzzle and aim
    // coincide, the angle is 0.
    bullet->transform().SetEulerAngles(
        {0.0f, 0.0f, std::atan2(-flight.x, flight.y) * 180.0f / 3.14159265f});
    ProjectileTemplates::AddBulletLook(*bullet);
    bullet->AddComponent<BulletMovement>()->bulletSpeed = DodgerScene::kBulletSpeed;
    // Ties the bullet to its shooter; OnBulletHit asks each soldier for this through Fired.
    shooter.AddShot(*bullet);
    // The six seconds count from the shot. OnBulletHit does not cancel them, so a bullet that hit,
    // with its hole, is removed on the same schedule.
    world.Destroy(bullet, 6.0f);
}

// A hit bullet stops where it is, leaving its hole, and its soldier cheers.
void OnBulletHit(GameObject& bullet) {
    if (auto* movement = bullet.GetComponent<BulletMovement>()) movement->hideAllElementsAndStop();
    // The bullet is not asked for its owner; instead the soldiers in the world are asked in turn,
    // and one that did not fire it stays as it was.
    for (DodgerGunner* gunner : bullet.world().FindObjectsOfType<DodgerGunner>())
        if (gunner->Fired(bullet)) gunner->Celebrate();
}

void BuildGround(World& world, GameObject& bird) {
    GameObject* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({0.0f, kGroundY - 1.1f, 0.5f});
    ground->AddComponent<SpriteRenderer>(
        SpriteDef{.sprite = "arena/ground", .size = {22.0f, 1.4f}, .sortingOrder = 1});
    // One soldier for each x, evenly spaced around the middle of the scene.
    for (float x : {-6.5f, 0.0f, 6.5f}) {
        GameObject* soldier = world.CreateObject("Soldier");
        soldier->transform().SetPosition({x, kGroundY, 0.0f});
        soldier->AddComponent<SpriteRenderer>(
            SpriteDef{.sprite = "dodger/gunner", .size = {1.6f, 1.6f}, .sortingOrder = 3});
        auto* gunner = soldier->AddComponent<DodgerGunner>();
        // Target and callback are set while the scene is being built, so the soldier has both from
        // the start.
        gunner->target = &bird;
        gunner->fire = FireBullet;
        gunner->shotSound = EconomyUi::Player(*soldier, "shot_rifle");
    }
}

Slider* AddSlider(GameObject& root) {
    // Anchored to the middle of the top edge, so the position is an offset from there: 230 to the
    // right and 120 down.
    RectTransform* track = UF::Box(
        root, "Steering", {.position = {230, -120}, .size = {460, 60}, .anchor = {0.5f, 1}});
    track->gameObject().AddComponent<Image>()->color = Color::FromHex("#9FC3E6");
    auto* slider = track->gameObject().AddComponent<Slider>();
    Image* knob = UF::AddImage(track->gameObject(), "Knob", "ui/sticky_button",
                               {.size = {70, 90}});
    // The slider moves this rectangle as its handle; the knob is a child of the track it slides
    // on.
    slider->handleRect = knob->gameObject().GetComponent<RectTransform>();
    UF::AddText(track->gameObject(), "Label", Phrase("Dodger/Steering"),
                {.position = {0, 70}, .size = {460, 70}}, 44);
    return slider;
}

// The floating stick: it appears under the finger, and its knob follows within its ring.
AnalogJoystick* AddJoystick(GameObject& root) {
    // Anchored to the lower left corner, so the stick's position is counted from there.
    RectTransform* base =
        UF::Box(root, "Joystick", {.size = {240, 240}, .anchor = {0.0f, 0.0f}});
    Image* ring = base->gameObject().AddComponent<Image>();
    ring->color = Color::FromHex("#9FC3E6").WithAlpha(0.5f);
    // Neither ring nor knob takes raycasts, so the stick does not block touches on what lies
    // beneath it.
    ring->raycastTarget = false;
    // One alpha for the whole stick: at 0 it hides ring and knob together, while the object stays
    // active and its component can still run.
    base->gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
    Image* knob = UF::AddImage(base->gameObject(), "Knob", "ui/sticky_button", {.size = {110, 110}});
    knob->raycastTarget = false;
    auto* stick = base->gameObject().AddComponent<AnalogJoystick>();
    stick->controllerTransform = knob->gameObject().GetComponent<RectTransform>();
    return stick;
}

// Adds the canvas controls and stores those the bird needs in its controller: the stick, the label
// of the toggle, the damping slider and the hit counter. The button and slider callbacks reach the
// bird through a Ref and do nothing once it is gone.
void BuildControls(World& world, DodgerBirdController& bird, Animator* cover) {
    GameObject& root = UF::ScreenCanvas(world, "Dodger UI", 10)->gameObject();
    bird.joystickController = AddJoystick(root);
    Ref<DodgerBirdController> ref = &bird;
    Button* toggle = UF::AddButton(
        root, "Toggle Control", "",
        {.position = {560, -90}, .size = {500, 120}, .anchor = {0.0f, 1.0f}}, [ref] {
            if (ref) ref->toggleControlType();
        });
    // The button is created without a caption and gets this text, which the controller can change
    // when the control type is switched.
    bird.toggleControlButtonText =
        UF::AddText(toggle->gameObject(), "Label", Phrase("Dodger/Control by point"),
                    {.size = {480, 110}}, 40);
    Slider* slider = AddSlider(root);
    bird.dampingSlider = slider;
    // The new value is ignored, since setDamping takes no argument. The slider is stored in the
    // controller before the listener is added, so it is there when the first change arrives.
    slider->onValueChanged.AddListener([ref](float) {
        if (ref) ref->setDamping();
    });
    bird.hitsText = UF::AddText(
        root, "Hits", "", {.position = {-220, -90}, .size = {380, 100}, .anchor = {1.0f, 1.0f}},
        60, true);
    UF::AddButton(root, "Revive", Phrase("Dodger/Revive"),
                  {.position = {-220, -230}, .size = {320, 120}, .anchor = {1.0f, 1.0f}}, [ref] {
                      if (ref) ref->Revive();
                  });
    EconomyUi::BackButton(root, EconomyUi::BackToMenu(bird, cover));
}
}  // namespace

void DodgerScene::Register() {
    World::RegisterScene(kName, Build);
}

void DodgerScene::Build(World& world) {
    StartupScene::BuildCamera(world);
    // Made before the controls because the back button needs it.
    Animator* cover = EconomyUi::BuildLoadingCover(world);
    DodgerBirdController* bird = BuildBird(world);
    // Set before any soldier exists, so there can be no hit without a handler.
    bird->onBulletHit = OnBulletHit;
    BuildGround(world, bird->gameObject());
    BuildControls(world, *bird, cover);
}

}  // namespace skyrun
