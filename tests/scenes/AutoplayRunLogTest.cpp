// The line the autoplay run log prints as a run ends names the death each killer deals: shot,
// struck or bombed heads die hit, heads the trees swallow die eaten.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/LevelFixture.h"
#include "game/enemies/TreeCanibalEnemyAI.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/main/AutoplayRunLog.h"

namespace skyrun::test {
namespace {

class AutoplayRunLogTest : public LevelFixture {
protected:
    // Runs until the log has reported the run and gives what it printed.
    std::string Summary(AutoplayRunLog& log) {
        testing::internal::CaptureStdout();
        for (int frame = 0; frame < 5 * 60 && log.runsFinished() == 0; ++frame) Frames(1);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(AutoplayRunLogTest, NamesTheDeathEachKillerDeals) {
    struct Case {
        const char* killer;
        const char* death;
    };
    for (const Case& c : {Case{"Projectile/Bullet", "BulletHitDeath"},
                          Case{"Projectile/Missile", "BulletHitDeath"},
                          Case{"Projectile/Bomb", "BulletHitDeath"},
                          Case{"Enemy/Cloud01", "BulletHitDeath"},
                          Case{"Enemy/CanibalTree", "EatenDeath"},
                          Case{"Enemy/VacuumTree", "EatenDeath"}}) {
        SCOPED_TRACE(c.killer);
        StartLevel();
        GameObject* logObject = world().CreateObject("Autoplay Run Log");
        auto* log = logObject->AddComponent<AutoplayRunLog>();
        Frames(1);
        // The last heart is gone: the next hit kills.
        player->hits = player->maxHealth;
        const Vec3 head = player->transform().position();
        const std::string killer = c.killer;
        if (killer == "Enemy/Cloud01") {
            GameObject* cloud = Instantiate(Template::Find(c.killer), head + Vec3(0, 3, 0), IdentityQuat());
            GameObject* bolt = nullptr;
            for (Transform* child : cloud->transform().children())
                if (child->gameObject().name() == "Thunder") bolt = &child->gameObject();
            ASSERT_NE(bolt, nullptr);
            bolt->SetActive(true);
        } else if (killer == "Enemy/CanibalTree") {
            GameObject* tree = Instantiate(Template::Find(c.killer), head, IdentityQuat());
            tree->GetComponent<TreeCanibalEnemyAI>()->gameManager = game;
            tree->GetComponent<TreeCanibalEnemyAI>()->EatPlayer();
        } else if (killer == "Enemy/VacuumTree") {
            GameObject* tree = Instantiate(Template::Find(c.killer), head, IdentityQuat());
            tree->GetComponent<TreeVacuumEnemyAIBase>()->gameManager = game;
            tree->GetComponent<TreeVacuumEnemyAIBase>()->EatPlayer();
        } else {
            Instantiate(Template::Find(c.killer), head, IdentityQuat());
        }
        const std::string printed = Summary(*log);
        EXPECT_NE(printed.find(std::string(", death ") + c.death + ","), std::string::npos) << printed;
    }
}

}  // namespace
}  // namespace skyrun::test
