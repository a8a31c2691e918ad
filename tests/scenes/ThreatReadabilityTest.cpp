// A fight with every enemy kind at once, played with the head sweeping over the field: every
// shot that reaches the head was on screen long enough to be dodged. Set SKYRUN_SCREENSHOT_DIR
// to keep the fight as a sequence of frames for review.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/ProjectileBase.h"
#include "game/enemies/SniperBullet.h"
#include "scenes/EveryKindFixture.h"

namespace skyrun::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Time a player needs to see a shot and steer off its line.
constexpr float kReaction = 0.25f;

// Since when the player can see each shot coming. A shot that leaves a muzzle on screen was
// announced by its shooter's wind-up (held to at least 0.3 s by the telegraph tests); one
// that flies in from outside the view counts from when it enters it.
class ShotWatch {
public:
    void Update(World& world, float now) {
        std::map<const ProjectileBase*, Sighting> still;
        for (ProjectileBase* shot : world.FindObjectsOfType<ProjectileBase>()) {
            if (dynamic_cast<SniperBullet*>(shot)) continue;
            const auto known = sightings_.find(shot);
            Sighting sighting = known != sightings_.end() ? known->second : Sighting{};
            if (!sighting.seen && OnScreen(shot->transform().position())) {
                sighting.seen = true;
                sighting.since = known == sightings_.end() ? now - kReaction : now;
            }
            still.emplace(shot, sighting);
        }
        sightings_ = std::move(still);
    }
    // How long the player has seen `shot` coming; negative when never.
    float Warning(const ProjectileBase& shot, float now) const {
        const auto found = sightings_.find(&shot);
        return found != sightings_.end() && found->second.seen ? now - found->second.since : -1.0f;
    }

private:
    struct Sighting {
        bool seen = false;
        float since = 0.0f;
    };
    static bool OnScreen(Vec3 at) {
        const Vec3 v = Camera::main()->WorldToViewportPoint(at);
        return v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
    }
    std::map<const ProjectileBase*, Sighting> sightings_;
};

class ThreatReadabilityTest : public EveryKindFixture {
protected:
    // Back and forth over the middle of the field, rising and falling.
    static Vec3 Sweep(float t) {
        return {-4.0f + 8.0f * std::abs(std::fmod(t / 8.0f, 2.0f) - 1.0f),
                5.0f + 2.0f * std::sin(t * 0.7f), 0.0f};
    }
    void SnapEvery(int frame, int step) {
        if (frame % step != 0) return;
        char name[16];
        std::snprintf(name, sizeof name, "fight_%03d", frame / step);
        Snap(name);
    }
};

// The sniper's shot, a beam that appears whole, is announced by its marker instead (see the
// telegraph tests); every other shot is judged here.
TEST_F(ThreatReadabilityTest, EveryShotThatReachesTheHeadWasInSightLongEnoughToDodge) {
    LogCapture log;
    Populate([](EnemyTypes kind) { return kind < EnemyTypes::Cloud01; });
    const Collider2D& head = *player->gameObject().GetComponent<Collider2D>();
    ShotWatch watch;
    int touches = 0;
    float now = 0.0f;
    for (int frame = 0; frame < 60 * 24; ++frame, now += kFrame) {
        // The clouds come in later, so their lightning does not clear the floor at once.
        if (frame == 60 * 10) Populate([](EnemyTypes kind) { return kind >= EnemyTypes::Cloud01; });
        PlaceHead(Sweep(now));
        player->hit = true;  // every shot passes through: the fight goes on and is watched
        Frames(1);
        SnapEvery(frame, 12);
        watch.Update(world(), now);
        for (ProjectileBase* shot : world().FindObjectsOfType<ProjectileBase>()) {
            if (dynamic_cast<SniperBullet*>(shot) || !shot->gameObject().activeInHierarchy()) continue;
            const auto* body = shot->gameObject().GetComponent<Collider2D>();
            if (!body || !body->IsTouching(head)) continue;
            ++touches;
            EXPECT_GE(watch.Warning(*shot, now), kReaction) << shot->gameObject().name() << " at " << now << " s";
        }
    }
    EXPECT_GT(touches, 0) << "the head met some shots";
    EXPECT_EQ(log.CountWarnings(), 0) << "no missing art, clip, parameter or event";
}

}  // namespace
}  // namespace skyrun::test
