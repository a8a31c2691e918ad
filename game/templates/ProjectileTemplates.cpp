#include "game/templates/ProjectileTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/AnimationCustomEvents.h"
#include "game/common/Tags.h"
#include "game/enemies/AirPlaneRocket.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/MissileMovement.h"
#include "game/enemies/SniperBullet.h"
#include "game/templates/SoldierRig.h"

namespace skyrun::ProjectileTemplates {

namespace {

using SoldierRig::AddPart;
using SoldierRig::kCentre;
using SoldierRig::kShotOrder;

// The bomb falls twice as fast as the world pulls: thrown at up to 21 u/s its apex then stays
// about 5.5 above the hand, well inside the arena.
constexpr float kBombGravityScale = 2.0f;

// Every hurting area is a trigger that stays inside the shot's inked shape, so a graze the
// player can see missing never counts as a hit.
template <typename Shape, typename Size>
void AddTrigger(GameObject& root, Size size, Vec2 offset = {0.0f, 0.0f}) {
    auto* collider = root.AddComponent<Shape>(size);
    collider->SetIsTrigger(true);
    collider->SetOffset(offset);
}

// Grey puffs left behind a missile or rocket.
ParticleSystem* AddSmoke(GameObject& root, float behind) {
    GameObject* smoke = root.world().CreateObject("Smoke", &root.transform());
    smoke->transform().SetLocalPosition({0.0f, -behind, 0.0f});
    ParticleDef def;
    def.loop = true;
    def.playOnAwake = true;
    def.ratePerSecond = 22.0f;
    def.lifetime = 0.5f;
    def.speed = 0.4f;
    def.spreadDegrees = 360.0f;
    def.startSize = 0.22f;
    def.endSize = 0.05f;
    def.startColor = Color::FromHex("#8A8A96");
    def.endColor = Color::FromHex("#8A8A96").WithAlpha(0.0f);
    def.sortingOrder = kShotOrder - 1;
    def.maxParticles = 24;
    return smoke->AddComponent<ParticleSystem>(def);
}

// The paper hole that stays where a shot hit; it hides under the shot while it flies.
void AddHole(GameObject& root, float size) {
    AddPart(root, {"Hole", "projectile_hole", {size, size}, {0.5f, 0.5f}, {}, kShotOrder - 2});
}

void BuildSteered(GameObject& root, SteeredProjectile& shot, const char* art, Vec2 size) {
    root.SetTag(std::string(Tags::kRocket));
    AddPart(root, {"Body", art, size, {0.5f, 0.5f}, {}, kShotOrder});
    shot.particle = AddSmoke(root, size.y * 0.5f);
    AddHole(root, 0.3f);
    // The pill of the body, nose to tail; the fins and the flame stay harmless.
    AddTrigger<CapsuleCollider2D>(root, Vec2(size.x * 0.5f, size.y * 0.8f), {0.0f, size.y * 0.05f});
    shot.RotateSpeed = 4.0f;
    shot.negativeXrate = -20.0f;
    shot.positiveXrate = 20.0f;
}

}  // namespace

void AddBulletLook(GameObject& root) {
    // Drawn 0.32 across: about 12 pixels even with the camera at its farthest.
    AddPart(root, {"Shell", "projectile_bullet", {0.32f, 0.32f}, {0.5f, 0.5f}, {}, kShotOrder});
    AddHole(root, 0.22f);
    AddTrigger<CircleCollider2D>(root, 0.15f);
}

void BuildBullet(GameObject& root) {
    root.SetTag(std::string(Tags::kBullet));
    root.AddComponent<ProjectileBase>();
    AddBulletLook(root);
}

void BuildMissile(GameObject& root) {
    auto* missile = root.AddComponent<MissileMovement>();
    BuildSteered(root, *missile, "projectile_missile", {0.3f, 0.75f});
}

void BuildRocket(GameObject& root) {
    auto* rocket = root.AddComponent<AirPlaneRocket>();
    BuildSteered(root, *rocket, "projectile_rocket", {0.34f, 1.0f});
}

void BuildBomb(GameObject& root) {
    root.SetTag(std::string(Tags::kBigBullet));
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(kBombGravityScale);
    auto* bomb = root.AddComponent<ExplodingMissile>();
    bomb->myRigidBody2D = body;
    bomb->explosionSound = "bomb_bang";
    bomb->bulletSprite =
        AddPart(root, {"Bomb", "projectile_bomb", {0.5f, 0.5f}, kCentre, {}, kShotOrder});
    // The burst's drawing covers the whole 1.25 blast radius from its first frame.
    GameObject* bang = AddPart(root, {"Bang", "projectile_bang", {3.0f, 3.0f}, kCentre, {}, kShotOrder});
    bang->AddComponent<Animator>()->LoadController("projectile_bang");
    bang->SetActive(false);
    bomb->bangEffect = bang;
    AddTrigger<CircleCollider2D>(root, 0.16f, {0.0f, -0.01f});
}

GameObject* BuildSniperShot(GameObject& gun) {
    GameObject* shot =
        AddPart(gun, {"Shot", "projectile_sniper_shot", {0.24f, 11.4f}, kCentre, {}, kShotOrder});
    shot->SetTag(std::string(Tags::kSniperBullet));
    shot->transform().SetLocalPosition({7.0f, 0.0f, 0.0f});
    shot->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    shot->AddComponent<SniperBullet>();
    auto* beam = shot->AddComponent<CapsuleCollider2D>(Vec2{0.14f, 11.2f});
    beam->SetIsTrigger(true);
    auto* events = shot->AddComponent<AnimationCustomEvents>();
    events->objectToDeactive = shot;
    events->newParent = &gun;
    shot->AddComponent<Animator>()->LoadController("projectile_sniper_shot");
    shot->SetActive(false);
    return shot;
}

}  // namespace skyrun::ProjectileTemplates
