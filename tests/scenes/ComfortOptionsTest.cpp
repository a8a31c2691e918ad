// The comfort options in the arena: the shakes at a quarter, a hit head dimmed steadily instead
// of blinking, the inverted look fading instead of switching at once, and no vibration; each
// against the same moment with the option off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/InvertFade.h"
#include "game/arena/LevelFixture.h"
#include "game/enemies/ProjectileBase.h"
#include "game/save/DataStorage.h"

namespace skyrun::test {
namespace {

// Plays the same arena moment with a comfort option off and then on, and compares what the camera,
// the sprites, the colour curves or the haptics did. A test loops over {false, true}, and
// StartWith stores the option and starts the level anew for each pass. The test then triggers the
// effect itself and samples it frame by frame, with 60 frames to a second. The pass with the
// option off matters as much as the other: it proves that there was an effect to soften.
class ComfortOptionsTest : public LevelFixture {
protected:
    void StartWith(ComfortOption option, bool on) {
        // Stored before the level starts, so the option is already in place whenever the arena
        // reads it.
        Saved().SaveComfortOption(option, on);
        StartLevel();
        Seconds(0.5f);
    }
    void HitTheHead() {
        GameObject* shot = world().CreateObject("Bullet");
        shot->SetTag("Bullet");
        shot->transform().SetPosition({8.0f, 15.0f, 0.0f});
        shot->AddComponent<ProjectileBase>()->bulletSpeed = 0.0f;
        auto* collider = shot->AddComponent<CircleCollider2D>(0.1f);
        collider->SetIsTrigger(true);
        // Calling the handler directly makes the hit land in this very call, wherever the bullet
        // stands, with no wait for physics to find an overlap.
        player->OnTriggerEnter2D(*collider);
    }
    // The farthest the camera moves from its mount over `seconds`.
    float FarthestShake(float seconds) {
        float farthest = 0.0f;
        // Half a second gives 30 frames. Each is run before it is sampled, so the position held at
        // the call is not counted.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Frames(1);
            const Vec3 at = Camera::main()->transform().localPosition();
            farthest = std::max(farthest, std::hypot(at.x, at.y));
        }
        return farthest;
    }
};

TEST_F(ComfortOptionsTest, ReducedShakeMovesTheCameraAQuarterAsFar) {
    struct Case {
        const char* name;
        void (*shake)(GameManager&);
    };
    const Case cases[] = {
        {"hit shake", [](GameManager& g) { g.HitShake(); }},
        {"danger shake", [](GameManager& g) { g.DangerShake(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float farthest[2] = {0.0f, 0.0f};
        for (const bool reduced : {false, true}) {
            StartWith(ComfortOption::ReduceShake, reduced);
            c.shake(*game);
            // The bool serves as the index: 0 holds the full shake, 1 the reduced one.
            farthest[reduced] = FarthestShake(0.5f);
        }
        // Without this floor a camera that never moved would pass the next check, as 0 is a
        // quarter of 0. A full reach of 0.2 asks for 0.05, give or take 0.01.
        EXPECT_GT(farthest[false], 0.1f);
        EXPECT_NEAR(farthest[true], farthest[false] * 0.25f, 0.01f);
    }
}

TEST_F(ComfortOptionsTest, ReducedFlashesKeepAHitHeadSteadilyDimmed) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "as designed");
        StartWith(ComfortOption::ReduceFlashes, reduced);
        const SpriteRenderer* body =
            player->transform().Find("Body")->gameObject().GetComponent<SpriteRenderer>();
        HitTheHead();
        std::set<int> alphas;  // in hundredths
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            // Rounding to hundredths folds float noise together, so a steady 0.6 leaves the single
            // entry 60 and a blink leaves many.
            alphas.insert(static_cast<int>(std::lround(body->alpha() * 100.0f)));
        }
        // One frame at full alpha would add 100 to the set, so the dimming has to hold from the
        // first frame after the hit through the whole second.
        if (reduced)
            EXPECT_EQ(alphas, std::set<int>{60}) << "one steady dim look";
        else
            EXPECT_GT(alphas.size(), 5u) << "the blink";
        Seconds(2.0f);
        EXPECT_EQ(body->alpha(), 1.0f) << "whole again once the hit is over";
    }
}

TEST_F(ComfortOptionsTest, ReducedFlashesFadeTheInvertedLookInAndOut) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "as designed");
        StartWith(ComfortOption::ReduceFlashes, reduced);
        ColorCurvesEffect& effect = *level->invertColorEffect;
        // What black turns into each frame: 255 at once when switched, in steps when fading.
        auto blackTurnsInto = [&effect] {
            // A disabled effect counts as 0 whatever its curves hold, because black then stays
            // black.
            return effect.enabled() ? static_cast<int>(effect.curves[0][0]) : 0;
        };
        level->Reverse(true);
        std::vector<int> turning;
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            turning.push_back(blackTurnsInto());
        }
        if (reduced) {
            EXPECT_LT(turning.front(), 30) << "the first frame is nearly plain";
            // Index 17 is the 18th frame, and 18 / 60 is 0.3 s. An even fade at that pace adds
            // about 7 a frame, so the margin of 12 is under two frames.
            EXPECT_NEAR(turning[17], 128, 12) << "half way at 0.3 s";
            EXPECT_EQ(turning.back(), 255);
        } else {
            EXPECT_EQ(turning.front(), 255) << "switched at once";
        }
        level->RemoveLootReverse();
        Frames(1);
        if (reduced) {
            EXPECT_TRUE(effect.enabled()) << "still fading out";
            EXPECT_GT(blackTurnsInto(), 200);
            // Only the fade gets this extra second; the plain switch must already be off one frame
            // after the removal.
            Seconds(1.0f);
        }
        EXPECT_FALSE(effect.enabled());
    }
}

TEST_F(ComfortOptionsTest, VibrationOffSilencesTheHitsAndTheDeath) {
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off ? "off" : "on");
        StartWith(ComfortOption::VibrationOff, off);
        // Comparing against this count leaves out anything played before the hit.
        const std::size_t before = haptics.Played().size();
        HitTheHead();
        Frames(1);
        game->DebugKill();
        Frames(1);
        // One vibration for the hit and one for the death.
        EXPECT_EQ(haptics.Played().size() - before, off ? 0u : 2u);
    }
}

}  // namespace
}  // namespace skyrun::test
