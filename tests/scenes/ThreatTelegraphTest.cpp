// Every shot is announced where the player can see it, long enough before it can hurt to react.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/CloudAIBase.h"
#include "game/enemies/ExplodingMissile.h"
#include "game/enemies/MissileMovement.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/SniperEnemyAI.h"
#include "scenes/FieldFixture.h"

namespace skyrun::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// CONTENT's floor for a wind-up that a clip or pose sets, and the clouds' own.
constexpr float kWindUp = 0.3f;
constexpr float kStrikeWindUp = 0.6f;

class ThreatTelegraphTest : public FieldFixture {
protected:
    // The head lets every shot pass, so the enemies keep their cycle and it keeps its hearts.
    void Untouchable(float seconds) {
        for (long frame = 0; frame < std::lround(seconds * 60.0f); ++frame) {
            player->hit = true;
            Frames(1);
        }
    }

    // Steps until `hurts` holds (at most `seconds`) and returns how long `announced` had held
    // without a break just before; -1 when `hurts` never came.
    float LeadTime(const std::function<bool()>& announced, const std::function<bool()>& hurts,
                   float seconds) {
        float lead = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Untouchable(kFrame);
            if (hurts()) return lead;
            lead = announced() ? lead + kFrame : 0.0f;
        }
        return -1.0f;
    }

    // True when some of `object`'s drawing lies in the camera's view at the height `y`.
    static bool CrossesTheView(const GameObject& object, float y) {
        const auto* sprite = object.GetComponent<SpriteRenderer>();
        if (!sprite || !object.activeInHierarchy()) return false;
        Vec3 c[4];
        sprite->WorldCorners(c);
        const Vec3 v = Camera::main()->WorldToViewportPoint({(c[0].x + c[1].x) * 0.5f, y, 0.0f});
        const bool spans = std::min(c[0].y, c[3].y) < y && y < std::max(c[0].y, c[3].y);
        return spans && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    }

    // A test of "a shot of kind T has just appeared", to be asked once a frame.
    template <typename T>
    std::function<bool()> NewShot() {
        auto seen = std::make_shared<std::set<const T*>>();
        for (T* shot : world().FindObjectsOfType<T>()) seen->insert(shot);
        return [this, seen] {
            bool fresh = false;
            std::set<const T*> now;
            for (T* shot : world().FindObjectsOfType<T>()) {
                now.insert(shot);
                fresh = fresh || !seen->count(shot);
            }
            *seen = std::move(now);
            return fresh;
        };
    }
};

// The head flies low, so the camera shows nothing above y = 7 and the cloud at the ceiling is
// out of sight: the column the bolt will fill is the warning the player gets.
TEST_F(ThreatTelegraphTest, ACloudAboveTheScreenAnnouncesEachStrikeInItsColumnOnScreen) {
    PlaceHead({-6.0f, 1.5f, 0.0f});
    Seconds(2.0f);  // the camera settles low
    auto* cloud = Spawn<CloudAIBase>("Enemy/Cloud01", EnemyTypes::Cloud01, {2.0f, 11.0f, 0.0f});
    ASSERT_FALSE(Camera::main()->WorldToViewportPoint(cloud->transform().position()).y < 1.0f)
        << "the cloud hangs above the screen";
    const struct {
        const char* warning;
        const char* bolt;
        bool longThunder;
    } strikes[] = {{"Warning", "Thunder", false}, {"LongWarning", "LongThunder", true}};
    for (const auto& strike : strikes) {
        if (strike.longThunder) cloud->LongThunder();
        ASSERT_NE(cloud->transform().Find(strike.warning), nullptr) << strike.warning;
        GameObject& warning = cloud->transform().Find(strike.warning)->gameObject();
        GameObject& bolt = cloud->transform().Find(strike.bolt)->gameObject();
        const float lead = LeadTime([&] { return CrossesTheView(warning, 1.5f); },
                                    [&] { return bolt.activeInHierarchy(); }, 4.0f);
        EXPECT_GE(lead, kStrikeWindUp - kFrame) << strike.bolt;
        // The warning stands where the bolt strikes.
        const float halfBolt = bolt.GetComponent<BoxCollider2D>()->size().x * 0.5f;
        Vec3 c[4];
        warning.GetComponent<SpriteRenderer>()->WorldCorners(c);
        EXPECT_LE(c[0].x, bolt.transform().position().x - halfBolt) << strike.warning;
        EXPECT_GE(c[1].x, bolt.transform().position().x + halfBolt) << strike.warning;
        const float boltBottom = bolt.transform().position().y - 10.0f;
        EXPECT_LE(c[0].y, boltBottom + 0.01f) << strike.warning << " reaches as low as the bolt";
        Untouchable(1.0f);
        EXPECT_FALSE(warning.activeSelf()) << strike.warning << " is gone once the bolt has struck";
    }
}

TEST_F(ThreatTelegraphTest, TheSniperShowsItsLineBeforeTheShotLeaves) {
    PlaceHead({-4.0f, 6.0f, 0.0f});
    auto* sniper = Spawn<SniperEnemyAI>("Enemy/Sniper", EnemyTypes::Sniper, {3.0f, 0.0f, 0.0f});
    for (int shot = 0; shot < 3; ++shot) {
        const float lead = LeadTime([&] { return sniper->aimMarker->activeInHierarchy(); },
                                    [&] { return sniper->shotObject->activeInHierarchy(); }, 12.0f);
        EXPECT_GE(lead, kWindUp) << "shot " << shot;
        Untouchable(0.6f);  // the shot returns to the gun
    }
}

TEST_F(ThreatTelegraphTest, TheRobotLightsItsMountsBeforeTheFirstMissileOfAVolley) {
    PlaceHead({-4.0f, 6.0f, 0.0f});
    auto* robot = Spawn<RobotEnemyAI>("Enemy/Robot", EnemyTypes::Robot, {3.0f, 0.0f, 0.0f});
    const auto lit = [&] {
        for (const Ref<GameObject>& mount : robot->missilesSpawnPoints)
            if (!mount->transform().Find("Light")->gameObject().activeInHierarchy()) return false;
        return true;
    };
    for (int volley = 0; volley < 2; ++volley) {
        const float lead = LeadTime(lit, NewShot<MissileMovement>(), 14.0f);
        EXPECT_GE(lead, kWindUp) << "volley " << volley;
        Untouchable(1.0f);  // the rest of the volley
    }
}

TEST_F(ThreatTelegraphTest, TheBigSoldierRaisesTheBombBeforeItLeavesHisHand) {
    PlaceHead({-4.0f, 6.0f, 0.0f});
    auto* big = Spawn<GroundEnemyAIBase>("Enemy/Big", EnemyTypes::Big, {3.0f, 0.0f, 0.0f});
    for (int bomb = 0; bomb < 2; ++bomb) {
        const float lead = LeadTime([&] { return big->enemyAnimator->IsName("Shoot"); },
                                    NewShot<ExplodingMissile>(), 14.0f);
        EXPECT_GE(lead, kWindUp) << "bomb " << bomb;
    }
}

}  // namespace
}  // namespace skyrun::test
