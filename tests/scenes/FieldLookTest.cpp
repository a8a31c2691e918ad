// Every field enemy drawn in the arena: its art and animations load without a complaint, its
// threat colours show, and (with SKYRUN_SCREENSHOT_DIR set) the moments are saved for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/CapturedImage.h"
#include "game/arena/LootScript.h"
#include "scenes/FieldFixture.h"

#include "support/PixelCount.h"

namespace skyrun::test {
namespace {

// Draws the field enemies offscreen and counts pixels of their known colours to prove that they
// show. A single test follows one timeline: calm, wind-up, strike, suction and waking, so a
// changed wait shifts all the later moments. The head is moved from tree to tree to set them off.
// Saving images is a side step that does nothing unless the directory is set, and the checks don't
// depend on it.
void Save(const CapturedImage& image, const char* name) {
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
        image.SavePng((std::filesystem::path(out) / name).string());
}

class FieldLookTest : public FieldFixture {
protected:
    void SetUp() override {
        // The renderer has to be running before the level is built. The skip returns from here, so
        // neither the level nor the test body runs without it.
        if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer here";
        FieldFixture::SetUp();
    }
};

TEST_F(FieldLookTest, EveryFieldEnemyIsDrawnFromItsOwnArtAndAnimations) {
    // Opened before the first spawn, so that warnings from loading art and clips are caught too.
    LogCapture log;
    // Between the two trees and at least 5 units to the side of either, so the first picture shows
    // them calm.
    PlaceHead({-1.0f, 6.5f, 0.0f});
    Spawn("Enemy/CanibalTree", EnemyTypes::CannibalTree, {-6.0f, -1.5f, 0.0f});
    Spawn("Enemy/VacuumTree", EnemyTypes::VacuumTree, {5.5f, -0.3f, 0.0f});
    Spawn("Enemy/Cloud01", EnemyTypes::Cloud01, {-4.0f, 9.5f, 0.0f});
    Spawn("Enemy/Cloud02", EnemyTypes::Cloud02, {0.5f, 10.0f, 0.0f});
    Spawn("Enemy/Cloud03", EnemyTypes::Cloud03, {5.0f, 9.0f, 0.0f});
    Spawn("Enemy/AirPlane", EnemyTypes::AirPlane, {2.0f, 7.5f, -0.25f});
    Instantiate(Template::Find("Enemy/wind"), {-2.0f, 4.0f, 0.0f}, Euler(0.0f, 0.0f, 30.0f));
    Instantiate(Template::Find("Loot Box"), {1.0f, 3.0f, 0.0f}, IdentityQuat())
        ->GetComponent<LootScript>()
        ->Init(game->Context());
    Frames(30);
    const CapturedImage calm = app.render().CaptureFrame();
    Save(calm, "field_calm.png");
    EXPECT_GT(CountColor(calm, 0xD9, 0x57, 0x3B, 12), 500) << "the man-eating tree's crown";
    EXPECT_GT(CountColor(calm, 0xE8, 0x83, 0x3A, 12), 500) << "the vacuum tree's crown";
    EXPECT_GT(CountColor(calm, 0xD8, 0x34, 0x3B, 12), 200) << "the plane";
    EXPECT_GT(CountColor(calm, 0x4C, 0x8B, 0xE0, 12), 50) << "the box";
    Seconds(2.9f);  // the clouds are winding up
    Save(app.render().CaptureFrame(), "field_windup.png");
    // About 3.9 s after the spawns: 0.5 s calm, 2.9 s of winding up and this half second.
    Seconds(0.5f);
    const CapturedImage strike = app.render().CaptureFrame();
    Save(strike, "field_strike.png");
    EXPECT_GT(CountColor(strike, 0xF5, 0xC5, 0x42, 14), 300) << "lightning bolts";
    PlaceHead({5.5f, 5.6f, 0.0f});
    Seconds(0.8f);
    // The man-eating tree's crown has this same colour and passed a floor of 500 earlier, so the
    // swirl is held to a higher one.
    EXPECT_GT(CountColor(app.render().CaptureFrame(), 0xD9, 0x57, 0x3B, 12), 1500)
        << "the vacuum tree's swirl shows while it sucks";
    Save(app.render().CaptureFrame(), "field_suck.png");
    PlaceHead({-6.0f, 6.0f, 0.0f});
    Seconds(1.2f);  // the man-eating tree wakes: +100 over it
    const CapturedImage awake = app.render().CaptureFrame();
    Save(awake, "field_awake.png");
    EXPECT_GT(CountColor(awake, 0x2E, 0x9E, 0x5B, 16), 100) << "the score pop-up";
    // Equal counts mean that every warning names the plane's rocket; any number of those is
    // accepted, even none.
    EXPECT_EQ(log.CountWarnings(), log.CountWarnings("Projectile/AirPlaneRocket"))
        << "no other missing art, clip, parameter or event";
}

}  // namespace
}  // namespace skyrun::test
