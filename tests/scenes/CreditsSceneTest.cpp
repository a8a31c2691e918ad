// The credits list as a player handles it: it starts scrolling by itself, stops under a
// finger, starts again 4 s after the finger lifts and rests at the bottom; Escape leaves.
#include "game/scenes/CreditsScene.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "game/menu/CreditsManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Steers the credits scene with simulated touches and keys and reads the list's scroll position,
// which is 1 at the top and 0 at the bottom. The fixture loads the scene by name and keeps its
// CreditsManager. Touch, Lift and Moving run frames of their own, so they add to the waits around
// them.
constexpr Vec2 kOnList{640, 360};

class CreditsSceneTest : public test::AppFixture {
protected:
    CreditsSceneTest() {
        Screen::SetSize(1280, 720);
        // The time scale is shared by the whole program, and a value left by another test would
        // stretch every wait here.
        Time::SetTimeScale(1.0f);
        CreditsScene::Register();
        // Gives Escape a scene to land in under the menu's real name, without building the menu.
        World::RegisterScene("Main Menu", [](World& w) { w.CreateObject("menu stand-in"); });
        world().LoadSceneNow(CreditsScene::kName);
        Frames(1);
        credits = world().FindObjectOfType<CreditsManager>();
    }
    // The added 0.5 rounds to the nearest frame: 4.1 s gives 246 even if the float product falls
    // just short.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    float Position() const { return credits->creditScroll->verticalNormalizedPosition(); }
    void Touch() {
        input.TouchDown(0, kOnList);
        Frames(1);
    }
    void Lift() {
        input.TouchUp(0, kOnList);
        Frames(1);
    }
    // The list moves between two looks a few frames apart.
    bool Moving() {
        const float before = Position();
        Frames(3);
        // Scrolling down lowers the position, so a list at rest or moving up counts as not moving.
        return Position() < before;
    }

    CreditsManager* credits = nullptr;
};

TEST_F(CreditsSceneTest, StartsAtTheTopAndScrollsAfterAMoment) {
    EXPECT_FLOAT_EQ(Position(), 1.0f);
    Seconds(1.3f);
    EXPECT_FALSE(Moving());
    Seconds(0.3f);
    EXPECT_TRUE(Moving());
}

TEST_F(CreditsSceneTest, ATouchStopsItAndALiftRestartsItFourSecondsLater) {
    Seconds(2.0f);
    Touch();
    EXPECT_FALSE(Moving()) << "stopped at once";
    Lift();
    Seconds(3.8f);
    EXPECT_FALSE(Moving());
    Seconds(0.3f);
    EXPECT_TRUE(Moving());
}

TEST_F(CreditsSceneTest, ATouchWithinTheFourSecondsCancelsTheRestart) {
    Seconds(2.0f);
    Touch();
    Lift();
    Seconds(2.0f);
    Touch();
    // By now about 5 s have passed since the first lift, so a restart still pending from it would
    // show.
    Seconds(3.0f);
    EXPECT_FALSE(Moving()) << "the first lift's restart was dropped";
    Lift();
    Seconds(4.1f);
    EXPECT_TRUE(Moving());
}

TEST_F(CreditsSceneTest, RestsAtTheBottomUntilTheNextTouchAndRelease) {
    // The first term is the time for the full way from 1 to 0; the 2 s cover the pause before the
    // start.
    Seconds(1.0f / CreditsManager::kSpeed + 2.0f);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
    EXPECT_FALSE(credits->autoMove);
    // Back to the middle, since a list at 0 has no way left to move.
    credits->creditScroll->SetVerticalNormalizedPosition(0.5f);
    Seconds(6.0f);
    EXPECT_FLOAT_EQ(Position(), 0.5f) << "nothing restarts it by itself";
    Touch();
    Lift();
    Seconds(4.1f);
    EXPECT_TRUE(Moving());
}

TEST_F(CreditsSceneTest, EscapeGoesBackToTheMenuOnce) {
    input.KeyPress(Key::Escape);
    Frames(1);
    // A second press and a touch while leaving is pending must not keep the menu from coming.
    input.KeyPress(Key::Escape);
    Touch();
    Seconds(0.4f);
    EXPECT_EQ(world().activeSceneName(), CreditsScene::kName);
    Seconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
}

}  // namespace
}  // namespace skyrun
