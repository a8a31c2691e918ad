// Every ground enemy and shot template builds, animates and plays without a warning.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Tags.h"
#include "game/enemies/EnemyFixture.h"
#include "game/enemies/SniperEnemyAI.h"

namespace skyrun::test {
namespace {

// Runs the ground enemy templates and their shots with live components and checks what comes out.
// One test spawns five kinds in a row and lets them fight for thirty seconds while the log is
// captured; the other puts each shot into the world and compares the centre of its sprite with the
// centre of its collider. DrawnCentre gives the drawn side of that comparison and serves the
// sniper's marker as well.
class SoldierTemplatesTest : public EnemyFixture {};

TEST_F(SoldierTemplatesTest, EveryKindBuildsWithItsAnimationAndFightsWithoutAWarning) {
    std::vector<LogLine> lines;
    Log::SetCapture(&lines);
    const std::pair<const char*, EnemyTypes> kinds[] = {{"Enemy/Soldior", EnemyTypes::Soldier},
                                                        {"Enemy/Assult", EnemyTypes::Assault},
                                                        {"Enemy/Sniper", EnemyTypes::Sniper},
                                                        {"Enemy/Big", EnemyTypes::Big},
                                                        {"Enemy/Robot", EnemyTypes::Robot}};
    // Steps of 3.5 put the five at -7, -3.5, 0, 3.5 and 7, a row centred under the head.
    float x = -7.0f;
    for (const auto& [name, type] : kinds) {
        GroundEnemyAIBase* enemy = Spawn(name, {x, 0.0f, 0.0f});
        ASSERT_NE(enemy, nullptr) << name;
        EXPECT_EQ(enemy->enemyType, type) << name;
        ASSERT_TRUE(enemy->enemyAnimator) << name;
        EXPECT_TRUE(enemy->enemyAnimator->hasController()) << name;
        // Trees and lightning find soldiers by this tag on a trigger body.
        EXPECT_TRUE(enemy->gameObject().CompareTag(Tags::kEnemy)) << name;
        auto* body = enemy->gameObject().GetComponent<Collider2D>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_TRUE(body->isTrigger()) << name;
        x += 3.5f;
    }
    // The head hangs above the row because the aiming bands hold no pose for a target below the
    // muzzle.
    FreezeHead({0.0f, 7.0f, 0.0f});
    // Every kind has to walk, aim and fire within this time, since each sound in the list below
    // must be heard at least once.
    Seconds(30.0f);
    Log::SetCapture(nullptr);
    for (const LogLine& line : lines) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    for (const char* sound : {"shot_rifle", "shot_assault", "shot_sniper", "throw",
                              "missile_launch", "footstep_1", "big_step", "robot_step",
                              "bomb_bang"})
        EXPECT_GT(Played(sound), 0) << sound;
}

// Middle of a sprite's quad in the world.
Vec3 DrawnCentre(const SpriteRenderer& sprite) {
    // The mean of four corners is the centre of the quad under any rotation, scale or mirroring,
    // wherever the sprite's pivot lies.
    Vec3 corners[4];
    sprite.WorldCorners(corners);
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

TEST_F(SoldierTemplatesTest, EveryShotIsDrawnWhereItHurts) {
    std::vector<GameObject*> shots;
    for (const char* name : {"Projectile/Bullet", "Projectile/Missile",
                             "Projectile/AirPlaneRocket", "Projectile/Bomb"})
        shots.push_back(Instantiate(Template::Find(name), {2.0f, 3.0f, 0.0f}, IdentityQuat()));
    // The sniper's shot belongs to the sniper, so it is borrowed from a spawned one instead of
    // being instantiated by name.
    auto* sniper = Spawn<SniperEnemyAI>("Enemy/Sniper", {-3.0f, 0.0f, 0.0f});
    shots.push_back(sniper->shotObject.Get());
    Frames(1);
    for (GameObject* shot : shots) {
        const auto* collider = shot->GetComponent<Collider2D>();
        ASSERT_NE(collider, nullptr) << shot->name();
        // The collider's offset is in local space; taking it through the transform applies the
        // shot's position, rotation and scale.
        const Vec3 hurts = shot->transform().TransformPoint(Vec3(collider->offset(), 0.0f));
        const auto* sprite = shot->GetComponentInChildren<SpriteRenderer>(true);
        ASSERT_NE(sprite, nullptr) << shot->name();
        // Shots tagged as rockets get the looser bound: a sprite 0.1 away from its collider passes
        // for them and fails for the rest.
        const float along = shot->CompareTag(Tags::kRocket) ? 0.25f : 0.02f;
        EXPECT_LT(glm::length(DrawnCentre(*sprite) - hurts), along) << shot->name();
    }
    // The marker shows the very line the shot will take.
    const Vec3 marker = DrawnCentre(*sniper->aimMarker->GetComponent<SpriteRenderer>());
    EXPECT_LT(glm::length(marker - DrawnCentre(*sniper->shotObject->GetComponent<SpriteRenderer>())), 0.02f);
}

}  // namespace
}  // namespace skyrun::test
