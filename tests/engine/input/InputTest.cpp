/*
 * Queues finger, key, mouse and window events on the fixture's scripted `input`, runs whole
 * application frames and checks what the static Input, Screen and Time report afterwards. An event
 * has no effect until the next Frames call, so the position of those calls decides which events
 * share a frame. Phases and down/up answers describe the latest frame only, which is why most
 * checks directly follow a single frame.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Records the touches it sees in Update, to prove input reaches the same frame.
class TouchReader : public Component {
public:
    // Frame number and phase of each touch, in the order Update met them; a frame without touches
    // adds nothing.
    std::vector<std::pair<long, TouchPhase>> seen;
    void Update() override {
        for (const Touch& touch : Input::touches()) seen.emplace_back(Time::frameCount(), touch.phase);
    }
};

// Samples touch phases frame by frame. The outer list has one entry per frame, and an empty entry
// means no finger was reported in it, so {{Began}, {Canceled}, {}} reads as three frames.
class InputTest : public AppFixture {
protected:
    // The phase of every finger after each of `frames` frames, so a touch that vanishes
    // unannounced shows up.
    std::vector<std::vector<TouchPhase>> PhasesOver(int frames) {
        std::vector<std::vector<TouchPhase>> phases;
        for (int i = 0; i < frames; ++i) {
            // Frames run one at a time because Input shows only the current frame; running them
            // together would lose the phases in between.
            Frames(1);
            phases.push_back(CurrentPhases());
        }
        return phases;
    }
    static std::vector<TouchPhase> CurrentPhases() {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::touches()) phases.push_back(touch.phase);
        return phases;
    }
};

// Frame 1 runs without touches, so the first entry is frame 2. Down, move, no event and up then
// give Began, Moved, Stationary and Ended in frames 2 to 5. The sixth frame adds nothing, which
// shows that an ended touch is reported once and then dropped.
TEST_F(InputTest, TouchPhasesFollowTheFingerAndReachUpdateInTheSameFrame) {
    auto* reader = world().CreateObject("reader")->AddComponent<TouchReader>();
    Frames(1);
    input.TouchDown(3, {100, 50});
    Frames(1);
    input.TouchMove(3, {120, 50});
    Frames(1);
    Frames(1);
    input.TouchUp(3, {120, 50});
    Frames(1);
    Frames(1);
    using P = TouchPhase;
    EXPECT_EQ(reader->seen, (std::vector<std::pair<long, TouchPhase>>{
                                {2, P::Began}, {3, P::Moved}, {4, P::Stationary}, {5, P::Ended}}));
}

// Down and up arrive in the same frame, yet the game must see both phases. Began is shown first,
// Ended is held back to the next frame, and the touch is gone in the third. Otherwise a quick tap
// could pass unseen by code that waits for Began.
TEST_F(InputTest, TapWithinOneFrameStillBeginsThenEnds) {
    input.TouchDown(1, {10, 10});
    input.TouchUp(1, {10, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Losing focus gives Canceled and not Ended, so a cut-off touch can be told from a lifted finger.
// A finger already seen is canceled in the frame of the loss; one that went down in that same
// frame shows Began first and Canceled a frame later.
TEST_F(InputTest, FocusLossEndsEveryTouchAndKeyWhereTheGameSeesIt) {
    using P = TouchPhase;
    using Phases = std::vector<std::vector<TouchPhase>>;
    const struct {
        const char* name;
        bool downBefore;  // the finger and key went down a frame before focus was lost
        Phases touches;
    } cases[] = {
        {"down in the same frame", false, {{P::Began}, {P::Canceled}, {}}},
        {"down the frame before", true, {{P::Canceled}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.TouchDown(4, {300, 200});
        input.KeyDown(Key::Space);
        if (c.downBefore) Frames(1);
        input.Focus(false);
        auto phases = PhasesOver(1);
        // A press first seen in the frame of the loss is seen released on the next.
        EXPECT_EQ(Input::GetKeyDown(Key::Space), !c.downBefore);
        EXPECT_EQ(Input::GetKeyUp(Key::Space), c.downBefore);
        Frames(1);
        EXPECT_EQ(Input::GetKeyUp(Key::Space), !c.downBefore);
        // The second frame was run by hand so that the key could be checked right after it, so its
        // phases are added here. With one frame before and one after, the list has the three
        // entries the table expects.
        phases.push_back(CurrentPhases());
        for (const auto& frame : PhasesOver(1)) phases.push_back(frame);
        EXPECT_EQ(phases, c.touches);
        EXPECT_FALSE(Input::GetKey(Key::Space));
        // The cases share one fixture, so focus returns and a frame passes before the next case
        // presses the same finger and key.
        input.Focus(true);
        Frames(1);
    }
}

// GetTouch takes a position in the list and not a finger id: finger 1 is at 0 and finger 2 at 1.
// The delta is (520 - 500, 40 - 10) = (20, 30), and the finger without an event turns Stationary.
TEST_F(InputTest, TwoFingersAreTrackedSeparatelyWithDeltas) {
    input.TouchDown(1, {10, 10});
    input.TouchDown(2, {500, 10});
    Frames(1);
    input.TouchMove(2, {520, 40});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, 30));
}

// A touch screen has no mouse: the pointer is the first finger down until it lifts; a second
// finger never moves it, and the desktop's made-up touches leave it with the mouse.
TEST_F(InputTest, PointerFollowsTheFirstFingerDownOnly) {
    input.TouchDown(3, {100, 50});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    input.TouchDown(4, {600, 300});
    input.TouchMove(3, {140, 70});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(140, 70)) << "the second finger took the pointer";
    // The pointer stays where finger 3 lifted. Finger 4 is still down and moves in the same frame,
    // but it landed while another finger held the pointer, so it does not inherit it.
    input.TouchUp(3, {150, 80});
    input.TouchMove(4, {610, 310});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(150, 80)) << "a finger down before the lift took it";
    // Finger 4 lifts before finger 5 lands, so no finger is down when 5 arrives and it counts as a
    // first finger, although both events share a frame.
    input.TouchUp(4, {610, 310});
    input.TouchDown(5, {20, 30});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(20, 30)) << "the next first finger takes it";
    input.TouchUp(5, {20, 30});
    input.MouseDown(MouseButton::Left, {7, 8});
    // Queued after the mouse press, so a made-up touch that could take the pointer would leave it
    // at (900, 400).
    input.TouchDown(kFirstSyntheticFinger + 1, {900, 400});
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), Vec2(7, 8));
}

// The down and up answers hold for one frame each, while GetKey stays true for as long as the key
// is held. In the frame of the release GetKeyUp is already true and GetKey already false.
TEST_F(InputTest, KeysAndMouseButtonsReportDownHeldAndUp) {
    input.KeyDown(Key::Escape);
    input.MouseDown(MouseButton::Left, {5, 6});
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::mousePosition(), Vec2(5, 6));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    input.KeyUp(Key::Escape);
    input.MouseUp(MouseButton::Left, {5, 6});
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
}

TEST_F(InputTest, ResizeAndQuitReachScreenAndApp) {
    input.Resize(801, 600);
    Frames(1);
    EXPECT_EQ(Screen::width(), 801);
    EXPECT_EQ(Screen::height(), 600);
    input.Quit();
    // Five frames are asked for but only one more runs: the quit is read in that frame and ends
    // the run, so the count is 1 + 1 = 2.
    Frames(5);
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(Time::frameCount(), 2);
    // The screen size is static and outlives this test, so 801x600 must not be left for the tests
    // that follow.
    Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace skyrun::test
