/*
 * Checks how keys and the mouse become touches on a desktop. Tests post raw events to the scripted
 * input, the mapper wrapped around it adds its made-up touches, and the app polls the mapper, so
 * the results are read from Input after a frame has run. Made-up touches go through the same
 * phases as real ones and keep fixed finger ids of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/input/DesktopInputMapper.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Runs the app with the desktop mapping around the scripted input.
class DesktopInputMapperTest : public AppFixture {
protected:
    // The scripted input belongs to the base fixture, so it already exists when the mapper is
    // built around it.
    DesktopInputMapper mapper{input};
    DesktopInputMapperTest() {
        app.SetInputSource(&mapper);
        // The expected positions depend on this width: the middles of the two halves of 1280 are
        // 320 and 960.
        Screen::SetSize(1280, 720);
    }
    // The held touches as (id, x) pairs, left to right.
    std::vector<std::pair<int, float>> Held() {
        // Touches that ended or were cancelled are still listed for a frame, so they are left out
        // here. Sorting by x keeps the expected lists independent of the order in which touches
        // are reported.
        std::vector<std::pair<int, float>> held;
        for (const Touch& t : Input::touches())
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                held.emplace_back(t.fingerId, t.position.x);
        std::sort(held.begin(), held.end(), [](auto a, auto b) { return a.second < b.second; });
        return held;
    }
};

constexpr int kLeft = DesktopInputMapper::kLeftFinger;
constexpr int kRight = DesktopInputMapper::kRightFinger;

TEST_F(DesktopInputMapperTest, KeysHoldTheHalvesTheGameReadsAsTouches) {
    using Touches = std::vector<std::pair<int, float>>;
    // Left and A hold the left half, Right and D the right one; Up, W and Space hold both, just as
    // Left and Right do together. Escape makes no touch.
    const struct {
        std::vector<Key> keys;
        Touches touches;
    } cases[] = {
        {{Key::Left}, {{kLeft, 320}}},
        {{Key::A}, {{kLeft, 320}}},
        {{Key::Right}, {{kRight, 960}}},
        {{Key::D}, {{kRight, 960}}},
        {{Key::Up}, {{kLeft, 320}, {kRight, 960}}},
        {{Key::W}, {{kLeft, 320}, {kRight, 960}}},
        {{Key::Space}, {{kLeft, 320}, {kRight, 960}}},
        {{Key::Left, Key::Right}, {{kLeft, 320}, {kRight, 960}}},
        {{Key::Escape}, {}},
    };
    for (const auto& c : cases) {
        for (Key k : c.keys) input.KeyDown(k);
        Frames(1);
        EXPECT_EQ(Held(), c.touches) << static_cast<int>(c.keys.front());
        for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Began);
        for (Key k : c.keys) input.KeyUp(k);
        // The release needs one frame to be reported as ended and another to leave the list, so
        // the next case starts without leftovers and sees only new touches.
        Frames(2);
        EXPECT_TRUE(Held().empty());
    }
}

TEST_F(DesktopInputMapperTest, HeldMouseButtonIsATouchThatFollowsThePointer) {
    input.MouseDown(MouseButton::Left, {1000, 300});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(1000, 300));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));  // the mouse itself still reports
    input.MouseMove({1100, 320});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the pointer's travel since the last frame: 1100 - 1000 and 320 - 300.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(100, 20));
    input.MouseUp(MouseButton::Left, {1100, 320});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Only the left button makes a touch. The count of zero also shows that the touch ended a
    // frame ago is gone.
    input.MouseDown(MouseButton::Right, {10, 10});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputMapperTest, LosingFocusLiftsEveryMadeUpTouch) {
    input.KeyDown(Key::Space);
    input.MouseDown(MouseButton::Left, {100, 100});
    Frames(1);
    // Space gives two touches, one for each half, and the mouse adds a third.
    EXPECT_EQ(Input::touchCount(), 3);
    input.Focus(false);
    Frames(1);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::hasFocus());
}

TEST_F(DesktopInputMapperTest, AKeyPressedInTheFrameFocusIsLostBeginsThenCancels) {
    input.KeyDown(Key::Space);
    // Press and focus loss arrive in the same frame, but a touch shows one phase per frame. The
    // beginning is reported first and the cancel waits for the next frame, so the game never sees
    // a cancel without a start.
    input.Focus(false);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DesktopInputMapperTest, RealFingersPassThroughWithTheirOwnIds) {
    // A real finger keeps id 0 and its own position next to the touch made up for the key.
    input.TouchDown(0, {50, 60});
    input.KeyDown(Key::Right);
    Frames(1);
    EXPECT_EQ(Held(), (std::vector<std::pair<int, float>>{{0, 50}, {kRight, 960}}));
}

}  // namespace
}  // namespace skyrun::test
