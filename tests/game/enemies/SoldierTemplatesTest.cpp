// Every ground enemy and shot template builds, animates and plays without a warning.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/common/Tags.h"
#include "game/enemies/EnemyFixture.h"
#include "game/frontend/AudioManager.h"

namespace skyrun::test {
namespace {

class SoldierTemplatesTest : public EnemyFixture {};

TEST_F(SoldierTemplatesTest, EveryKindBuildsWithItsAnimationAndFightsWithoutAWarning) {
    std::vector<LogLine> lines;
    Log::SetCapture(&lines);
    const std::pair<const char*, EnemyTypes> kinds[] = {{"Enemy/Soldior", EnemyTypes::Soldior},
                                                        {"Enemy/Assult", EnemyTypes::Assult},
                                                        {"Enemy/Sniper", EnemyTypes::Sniper},
                                                        {"Enemy/Big", EnemyTypes::Big},
                                                        {"Enemy/Robot", EnemyTypes::Robot}};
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
    FreezeHead({0.0f, 7.0f, 0.0f});
    Seconds(30.0f);
    Log::SetCapture(nullptr);
    for (const LogLine& line : lines) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
    const std::vector<std::string>& played = game->audioManager->playedSounds();
    for (const char* sound :
         {"shot_rifle", "shot_assault", "shot_sniper", "throw", "missile_launch", "footstep_1",
          "big_step", "robot_step", "bomb_bang"})
        EXPECT_NE(std::find(played.begin(), played.end(), sound), played.end()) << sound;
}

}  // namespace
}  // namespace skyrun::test
