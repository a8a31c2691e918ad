/*
 * Builds the ground soldiers part by part and registers them, with the projectiles, under string
 * names. The three riflemen go through BuildRifleman, which makes body, gun and sounds and ends in
 * SoldierRig::Equip; the big soldier and the robot build their own rigs and call Equip themselves.
 * Builders look projectile templates up by name, so Register enters the projectiles before the
 * enemies. Body parts hang on a pivot named "Rig", and their draw orders are offsets from
 * kEnemyOrder.
 */
#include "game/templates/GroundEnemyTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/enemies/AssaultEnemyAI.h"
#include "game/enemies/BigSoldierAI.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/SniperBullet.h"
#include "game/enemies/SniperEnemyAI.h"
#include "game/enemies/WalkSpeedController.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/SoldierRig.h"

namespace skyrun::GroundEnemyTemplates {

namespace {

using SoldierRig::AddPart;
using SoldierRig::kCentre;
using SoldierRig::AddPivot;
using SoldierRig::kEnemyOrder;

// What tells one rifleman from another.
struct RiflemanLook {
    const char* torso;
    const char* gun;
    // The width is also the gun's reach: BuildGun derives the muzzle position from it.
    Vec2 gunSize;
};

// Legs and torso of a 1.6-unit soldier; returns the shoulder the gun arm turns about.
GameObject* BuildRiflemanBody(GameObject& root, const char* torso) {
    // A leg is pinned at 95 percent of its height and hung at y = 0.52, so it swings from the hip
    // and its foot ends near the ground: 0.52 - 0.95 * 0.52 = 0.026. The draw orders put one leg
    // behind the torso and the other in front.
    GameObject* rig = AddPivot(root, "Rig", {0.0f, 0.0f, 0.0f});
    AddPart(*rig, {"LegBack",
                   "soldier_leg",
                   {0.26f, 0.52f},
                   {0.5f, 0.95f},
                   {-0.12f, 0.52f, 0.0f},
                   kEnemyOrder - 1});
    AddPart(*rig, {"LegFront",
                   "soldier_leg",
                   {0.26f, 0.52f},
                   {0.5f, 0.95f},
                   {0.1f, 0.52f, 0.0f},
                   kEnemyOrder + 1});
    AddPart(*rig,
            {"Torso", torso, {1.15f, 1.15f}, {0.5f, 0.02f}, {-0.05f, 0.4f, 0.0f}, kEnemyOrder});
    // Gun, muzzle and flash are all attached to this pivot, so turning it moves them together.
    return AddPivot(*rig, "Arm", {0.0f, 0.95f, 0.0f});
}

// Gun, muzzle and muzzle flash on the arm; returns the gun.
GameObject* BuildGun(GroundEnemyAIBase& soldier, GameObject& arm, const RiflemanLook& look) {
    GameObject* gun =
        AddPart(arm, {"Gun", look.gun, look.gunSize, {0.04f, 0.5f}, {}, kEnemyOrder + 2});
    // The gun is held at 4 percent of its width, which leaves 96 percent ahead of the shoulder: a
    // gun 1.0 long has its tip at 0.96, the sniper's 1.45 gun at 1.392. Muzzle and flash share
    // that point.
    const float tip = look.gunSize.x * 0.96f;
    soldier.bulletSpawnPoint = AddPivot(arm, "Muzzle", {tip, 0.03f, 0.0f});
    AddPart(
        arm,
        {"Flash", "soldier_flash", {0.4f, 0.4f}, {0.2f, 0.5f}, {tip, 0.03f, 0.0f}, kEnemyOrder + 3})
        ->SetActive(false);
    return gun;
}

// All three riflemen are given the same controller name, so keep their part names and nesting
// alike. The gun is returned for the sniper, which hangs more parts on it; the other two ignore
// it.
GameObject* BuildRifleman(GameObject& root, GroundEnemyAIBase& soldier, const RiflemanLook& look,
                          const char* controller, const char* shotSound) {
    GameObject* arm = BuildRiflemanBody(root, look.torso);
    GameObject* gun = BuildGun(soldier, *arm, look);
    soldier.attackSounds = {shotSound};
    soldier.walkSounds = {"footstep_1", "footstep_2"};
    SoldierRig::Equip(root, soldier, controller, {0.6f, 1.35f});
    return gun;
}

void BuildSoldier(GameObject& root) {
    auto* soldier = root.AddComponent<GroundEnemyAIBase>();
    soldier->enemyType = EnemyTypes::Soldier;
    // Looked up when the builder runs, so the bullet template has to be registered by then.
    soldier->bulletTemplate = Template::Find("Projectile/Bullet");
    BuildRifleman(root, *soldier, {"soldier_torso", "soldier_rifle", {1.0f, 0.25f}}, "soldier",
                  "shot_rifle");
}

void BuildAssault(GameObject& root) {
    auto* soldier = root.AddComponent<AssaultEnemyAI>();
    soldier->enemyType = EnemyTypes::Assault;
    soldier->bulletTemplate = Template::Find("Projectile/Bullet");
    BuildRifleman(root, *soldier, {"soldier_assault_torso", "soldier_assault_gun", {1.0f, 0.25f}},
                  "soldier", "shot_assault");
}

void BuildSniper(GameObject& root) {
    // Gets no bulletTemplate: its shot is an object built under the gun further down and handed
    // over as shotObject.
    auto* sniper = root.AddComponent<SniperEnemyAI>();
    sniper->enemyType = EnemyTypes::Sniper;
    sniper->aimSound = "sniper_aim";
    GameObject* gun =
        BuildRifleman(root, *sniper, {"soldier_sniper_torso", "soldier_sniper_gun", {1.45f, 0.24f}},
                      "soldier", "shot_sniper");
    // As thick as the shot it announces, so the line reads as the shot's own path.
    GameObject* marker = AddPart(*gun, {"Marker",
                                        "soldier_sniper_marker",
                                        {0.16f, 11.4f},
                                        kCentre,
                                        {7.0f, 0.0f, 0.0f},
                                        SoldierRig::kShotOrder - 1});
    // The strip is 11.4 tall, and a quarter turn lays it along the gun. Centred at x = 7, it runs
    // from 7 - 5.7 = 1.3, just behind the gun's tip, to 12.7.
    marker->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    marker->SetActive(false);
    sniper->aimMarker = marker;
    GameObject* shot = ProjectileTemplates::BuildSniperShot(*gun);
    // SniperBullet has to sit on the very object BuildSniperShot returns. Shot and shooter are
    // then linked both ways.
    auto* bullet = shot->GetComponent<SniperBullet>();
    bullet->shooter = sniper;
    sniper->shotObject = shot;
}

void BuildBig(GameObject& root) {
    auto* big = root.AddComponent<BigSoldierAI>();
    big->enemyType = EnemyTypes::Big;
    big->bulletTemplate = Template::Find("Projectile/Bomb");
    GameObject* rig = AddPivot(root, "Rig", {0.0f, 0.0f, 0.0f});
    AddPart(*rig, {"LegBack",
                   "soldier_big_leg",
                   {0.45f, 0.78f},
                   {0.5f, 0.95f},
                   {-0.3f, 0.78f, 0.0f},
                   kEnemyOrder - 1});
    AddPart(*rig, {"LegFront",
                   "soldier_big_leg",
                   {0.45f, 0.78f},
                   {0.5f, 0.95f},
                   {0.25f, 0.78f, 0.0f},
                   kEnemyOrder + 1});
    AddPart(*rig, {"Torso",
                   "soldier_big_torso",
                   {1.75f, 1.75f},
                   {0.5f, 0.02f},
                   {0.0f, 0.62f, 0.0f},
                   kEnemyOrder});
    // With the arm raised 20 degrees, the muzzle at (1.0, 0.05) on the arm lies near (1.07, 2.04)
    // on the rig before any animation. The held bomb is placed at the same point, so a thrown one
    // starts where it was held; move the two together.
    GameObject* arm = AddPivot(*rig, "Arm", {0.15f, 1.65f, 0.0f}, 20.0f);
    AddPart(*arm, {"Limb", "soldier_big_arm", {1.2f, 0.45f}, {0.04f, 0.5f}, {}, kEnemyOrder + 2});
    AddPart(
        *arm,
        {"HeldBomb", "projectile_bomb", {0.5f, 0.5f}, kCentre, {1.0f, 0.05f, 0.0f}, kEnemyOrder + 3});
    // The bomb leaves along the arm, so the muzzle's up axis is the arm's length.
    big->bulletSpawnPoint = AddPivot(*arm, "Muzzle", {1.0f, 0.05f, 0.0f}, -90.0f);
    big->attackSounds = {"throw"};
    big->walkSounds = {"big_step"};
    root.AddComponent<WalkSpeedController>()->AIScript = big;
    SoldierRig::Equip(root, *big, "soldier_big", {1.2f, 2.23f});
}

void BuildRobot(GameObject& root) {
    auto* robot = root.AddComponent<RobotEnemyAI>();
    robot->enemyType = EnemyTypes::Robot;
    robot->missileTemplate = Template::Find("Projectile/Missile");
    GameObject* rig = AddPivot(root, "Rig", {0.0f, 0.0f, 0.0f});
    // The tread stands on y = 0 and reaches up to 0.62. The body starts lower, at 0.45 - 0.04 *
    // 1.8 = 0.378, and is drawn behind the tread, so no gap shows between them.
    AddPart(*rig,
            {"Tread", "soldier_robot_tread", {1.7f, 0.62f}, {0.5f, 0.0f}, {}, kEnemyOrder + 1});
    AddPart(*rig, {"Body",
                   "soldier_robot_body",
                   {1.8f, 1.8f},
                   {0.5f, 0.04f},
                   {0.0f, 0.45f, 0.0f},
                   kEnemyOrder});
    // One position per missile: upper then lower at x = -0.8, then the same at 0.8. A larger
    // kVolley needs more positions here, and the compiler does not ask for them.
    const Vec3 mounts[RobotEnemyAI::kVolley] = {
        {-0.8f, 1.3f, 0.0f}, {-0.8f, 0.85f, 0.0f}, {0.8f, 1.3f, 0.0f}, {0.8f, 0.85f, 0.0f}};
    for (int i = 0; i < RobotEnemyAI::kVolley; ++i) {
        const std::string name = "Mount" + std::to_string(i);
        GameObject* mount = AddPart(
            *rig,
            {name.c_str(), "soldier_robot_mount", {0.24f, 0.36f}, kCentre, mounts[i], kEnemyOrder + 1});
        // A bulb a little wider than its mount: lit, it is the volley's warning.
        AddPart(*mount, {"Light",
                         "soldier_robot_light",
                         {0.3f, 0.3f},
                         kCentre,
                         {0.0f, 0.08f, 0.0f},
                         kEnemyOrder + 2})
            ->SetActive(false);
        // Missiles start from the mounts, stored in the order of the table; the pivot "Muzzle" set
        // after the loop is a separate point.
        robot->missilesSpawnPoints.push_back(mount);
    }
    robot->bulletSpawnPoint = AddPivot(*rig, "Muzzle", {0.2f, 1.9f, 0.0f});
    robot->attackSounds = {"missile_launch"};
    robot->walkSounds = {"robot_step"};
    SoldierRig::Equip(root, *robot, "soldier_robot", {1.5f, 2.05f});
}

}  // namespace

// The strings are lookup keys, so other code has to use them exactly as spelled here,
// "Enemy/Soldior" and "Enemy/Assult" included. "Projectile/AirPlaneRocket" is entered here too,
// although none of these soldiers looks it up.
void Register() {
    Template::Register("Projectile/Bullet", ProjectileTemplates::BuildBullet);
    Template::Register("Projectile/Missile", ProjectileTemplates::BuildMissile);
    Template::Register("Projectile/AirPlaneRocket", ProjectileTemplates::BuildRocket);
    Template::Register("Projectile/Bomb", ProjectileTemplates::BuildBomb);
    Template::Register("Enemy/Soldior", BuildSoldier);
    Template::Register("Enemy/Assult", BuildAssault);
    Template::Register("Enemy/Sniper", BuildSniper);
    Template::Register("Enemy/Big", BuildBig);
    Template::Register("Enemy/Robot", BuildRobot);
}

}  // namespace skyrun::GroundEnemyTemplates
