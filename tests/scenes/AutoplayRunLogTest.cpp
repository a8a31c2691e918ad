// The line the autoplay run log prints as a run ends names the death each killer deals (shot,
// struck or bombed heads die hit, heads the trees swallow die eaten) and the kind of enemy that
// dealt it, and counts the mystery boxes the head opened.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LootScript.h"
#include "game/enemies/EnemyAIBase.h"
#include "game/enemies/IPlaneRocket.h"
#include "game/enemies/ProjectileBase.h"
#include "game/enemies/SniperEnemyAI.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/main/AutoplayRunLog.h"

namespace skyrun::test {
namespace {

class AutoplayRunLogTest : public LevelFixture {
protected:
    // A fresh run with the log watching it.
    void Begin() {
        StartLevel();
        log = world().CreateObject("Autoplay Run Log")->AddComponent<AutoplayRunLog>();
        Frames(1);
    }

    // Runs until the log has reported the run and gives what it printed.
    std::string Summary() {
        testing::internal::CaptureStdout();
        for (int frame = 0; frame < 5 * 60 && log->runsFinished() == 0; ++frame) Frames(1);
        return testing::internal::GetCapturedStdout();
    }

    Vec3 Head() const { return player->transform().position(); }

    // An enemy far off the head that holds its own fire; the test fires for it.
    EnemyAIBase* Shooter(const char* name) {
        GameObject* object = Instantiate(Template::Find(name), Vec3(-8, 0, 0), IdentityQuat());
        auto* enemy = object->GetComponent<EnemyAIBase>();
        enemy->run = game->Context();
        enemy->SetIsDead(true);
        return enemy;
    }

    AutoplayRunLog* log = nullptr;
};

// Every way an enemy brings the last heart down, and a shot whose shooter is gone.
TEST_F(AutoplayRunLogTest, NamesTheDeathAndTheEnemyEachKillerDeals) {
    struct Case {
        const char* killer;
        // The enemy that fires the killing shot; none for an enemy that kills by itself.
        const char* shooter;
        const char* death;
        const char* named;
    };
    for (const Case& c :
         {Case{"Projectile/Bullet", "Enemy/Soldior", "BulletHitDeath", "Soldior"},
          Case{"Projectile/Bullet", "Enemy/Assult", "BulletHitDeath", "Assult"},
          Case{"Projectile/Missile", "Enemy/Robot", "BulletHitDeath", "Robot"},
          Case{"Projectile/Bomb", "Enemy/Big", "BulletHitDeath", "Big"},
          Case{"Projectile/AirPlaneRocket", "Enemy/AirPlane", "BulletHitDeath", "AirPlane"},
          Case{"Projectile/Bullet", nullptr, "BulletHitDeath", "none"},
          Case{"Enemy/Sniper", nullptr, "BulletHitDeath", "Sniper"},
          Case{"Enemy/Cloud01", nullptr, "BulletHitDeath", "Cloud01"},
          Case{"Enemy/CanibalTree", nullptr, "EatenDeath", "CanibalTree"},
          Case{"Enemy/VacuumTree", nullptr, "EatenDeath", "VacuumTree"}}) {
        SCOPED_TRACE(std::string(c.killer) + " of " + (c.shooter ? c.shooter : "no one"));
        Begin();
        // The last heart is gone: the next hit kills.
        player->hits = player->maxHealth;
        const std::string killer = c.killer;
        if (killer == "Enemy/Cloud01") {
            GameObject* cloud =
                Instantiate(Template::Find(c.killer), Head() + Vec3(0, 3, 0), IdentityQuat());
            GameObject* bolt = nullptr;
            for (Transform* child : cloud->transform().children())
                if (child->gameObject().name() == "Thunder") bolt = &child->gameObject();
            ASSERT_NE(bolt, nullptr);
            bolt->SetActive(true);
        } else if (killer == "Enemy/Sniper") {
            GameObject* object =
                Instantiate(Template::Find(c.killer), Vec3(-8, 0, 0), IdentityQuat());
            auto* sniper = object->GetComponent<SniperEnemyAI>();
            sniper->run = game->Context();
            sniper->Shoot(IdentityQuat());
            sniper->shotObject->transform().SetPosition(Head());
        } else if (killer == "Enemy/CanibalTree") {
            GameObject* tree = Instantiate(Template::Find(c.killer), Head(), IdentityQuat());
            tree->GetComponent<TreeCannibalEnemyAI>()->run = game->Context();
            tree->GetComponent<TreeCannibalEnemyAI>()->EatPlayer();
        } else if (killer == "Enemy/VacuumTree") {
            GameObject* tree = Instantiate(Template::Find(c.killer), Head(), IdentityQuat());
            tree->GetComponent<TreeVacuumEnemyAIBase>()->run = game->Context();
            tree->GetComponent<TreeVacuumEnemyAIBase>()->EatPlayer();
        } else {
            GameObject* shot = Instantiate(Template::Find(c.killer), Head(), IdentityQuat());
            EnemyAIBase* shooter = c.shooter ? Shooter(c.shooter) : nullptr;
            if (auto* rocket = shot->GetComponent<IPlaneRocket>())
                rocket->initBullet(IPlaneRocket::kFollow, *shooter);
            else if (shooter)
                shot->GetComponent<ProjectileBase>()->initBullet(IdentityQuat(), shooter, 0.0f);
        }
        const std::string printed = Summary();
        EXPECT_NE(printed.find(std::string(", death ") + c.death + ", killer " + c.named + ","),
                  std::string::npos)
            << printed;
    }
}

TEST_F(AutoplayRunLogTest, CountsEachBoxTheHeadOpenedOnceAndNotTheOthers) {
    Begin();
    // One box on the head, opened at once and lying open for a while; one far off that nobody
    // touches.
    for (const Vec3 offset : {Vec3(0, 0, 0), Vec3(6, 0, 0)}) {
        GameObject* box = Instantiate(Template::Find("Loot Box"), Head() + offset, IdentityQuat());
        box->GetComponent<LootScript>()->Init(game->Context());
    }
    Seconds(1.0f);
    game->DebugKill();
    const std::string printed = Summary();
    EXPECT_NE(printed.find(", killer none, "), std::string::npos) << printed;
    EXPECT_NE(printed.find(", boxes 1\n"), std::string::npos) << printed;
}

// The table after the last run: a line per level where runs ended, in level order, with the
// killers most first and the deaths nobody dealt as "none".
TEST(AutoplayDeathTableTest, CountsTheDeathsOfEachLevelAndTheirKillers) {
    auto run = [](int level, std::optional<EnemyTypes> killer) {
        RunResult result;
        result.level = level;
        result.killer = killer;
        return result;
    };
    const std::vector<RunResult> runs{run(29, EnemyTypes::VacuumTree), run(4, EnemyTypes::Sniper),
                                      run(29, EnemyTypes::Sniper), run(29, EnemyTypes::VacuumTree),
                                      run(12, std::nullopt)};
    EXPECT_EQ(AutoplayRunLog::DeathTable(runs),
              "deaths per level over 5 runs\n"
              "level 4: 1 death (Sniper 1)\n"
              "level 12: 1 death (none 1)\n"
              "level 29: 3 deaths (VacuumTree 2, Sniper 1)\n");
}

// With the number of runs to watch, the table follows the last run's line.
TEST_F(AutoplayRunLogTest, PrintsTheTableAfterTheLastRunItWatches) {
    Begin();
    log->SetRunsToWatch(1);
    game->DebugKill();
    const std::string printed = Summary();
    const std::size_t line = printed.find("autoplay run 1:");
    const std::size_t table = printed.find("deaths per level over 1 runs\nlevel ");
    ASSERT_NE(line, std::string::npos) << printed;
    ASSERT_NE(table, std::string::npos) << printed;
    EXPECT_LT(line, table);
}

}  // namespace
}  // namespace skyrun::test
