/*
 * Records scripted input through InputRecorder into a file, reads it back as an InputTape and
 * replays it through InputReplay, expecting equal events and frame times with no tolerance. The
 * round trip depends on order: the recorder's block must end before the file is read, and each
 * frame is begun before its input is polled. The remaining tests skip the file and hand text to
 * InputTape::Parse, checking which header and frame lines it refuses, what the error names, and
 * where the window range ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputTape.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

using Type = InputEvent::Type;

// Floats are compared with EXPECT_EQ and not EXPECT_NEAR, because a tape has to bring back the
// same bits. The checks are non-fatal, so one differing event reports each of its differing
// fields.
void ExpectSameEvent(const InputEvent& a, const InputEvent& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.fingerId, b.fingerId);
    EXPECT_EQ(a.position.x, b.position.x);
    EXPECT_EQ(a.position.y, b.position.y);
    EXPECT_EQ(a.button, b.button);
    EXPECT_EQ(a.key, b.key);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.wheel, b.wheel);
}

TEST(InputTapeTest, ARecordedRunPlaysBackTheSameEventsAndFrameTimesToTheBit) {
    test::TempDir dir;
    const auto file = dir / "run.input";
    // Frame times and positions that a decimal text would round.
    const double seconds[] = {1.0 / 60.0, 0.0170000000000001, 0.1 + 0.2, 0.0};
    // Declared outside the recording block because the recorder holds a pointer to the script, and
    // because `played` is compared with the replay after the recorder is gone.
    ScriptedInput script;
    std::vector<std::vector<InputEvent>> played;
    {
        // The recorder lives only inside this block, so it is destroyed before ReadFile opens the
        // same file below.
        InputTape header;
        header.seed = 4242;
        header.windowWidth = 1280;
        header.windowHeight = 720;
        header.options = {"--autoplay", "--store=Amazon"};
        InputRecorder recorder(&script, file, header);
        ASSERT_TRUE(recorder.IsOpen());
        Time::Reset();
        for (int frame = 0; frame < 4; ++frame) {
            // One third and 719.99 have no exact binary form, so a rounded value in the file would
            // show up as a mismatch. Frame 3 scripts nothing and lasts 0.0 seconds, which covers a
            // frame without new input and one without duration.
            if (frame == 0) script.TouchDown(1001, Vec2(1.0f / 3.0f, 719.99f));
            if (frame == 1) {
                script.KeyPress(Key::Escape);
                script.MouseWheel(-1.0f / 3.0f);
            }
            if (frame == 2) {
                script.Focus(false);
                script.Resize(640, 360);
                script.Quit();
            }
            // Poll is given no frame time, yet the tape must hold seconds[frame], so the frame has
            // to begin before the recorder is polled.
            Time::BeginFrame(seconds[frame]);
            played.emplace_back();
            // The recorder stands in for the real source: it passes the script's events on to the
            // caller, and what it passed on is what the replay must produce.
            recorder.Poll(played.back());
        }
    }
    std::string error;
    const auto tape = InputTape::ReadFile(file, error);
    ASSERT_TRUE(tape) << error;
    EXPECT_EQ(tape->seed, 4242u);
    EXPECT_EQ(tape->windowWidth, 1280);
    EXPECT_EQ(tape->windowHeight, 720);
    EXPECT_EQ(tape->options, (std::vector<std::string>{"--autoplay", "--store=Amazon"}));
    InputReplay replay(std::make_shared<InputTape>(*tape));
    // Fatal on purpose: the loop below indexes `seconds` and `played` by frame, so a wrong count
    // must stop the test here.
    ASSERT_EQ(replay.frameCount(), 4);
    const auto clock = replay.MakeClock();
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(clock->Tick(), seconds[frame]);
        std::vector<InputEvent> events;
        replay.Poll(events);
        // Also fatal, since the next line indexes played[frame] with positions taken from the
        // replayed list.
        ASSERT_EQ(events.size(), played[frame].size());
        for (std::size_t i = 0; i < events.size(); ++i) ExpectSameEvent(events[i], played[frame][i]);
    }
    std::vector<InputEvent> after;
    replay.Poll(after);
    EXPECT_TRUE(after.empty()) << "past the end of a recording there is no input";
}

TEST(InputTapeTest, DamagedRecordingsAreRefusedNamingTheLine) {
    const std::string header = "skyrun-input 1 seed 7 window 1280 720\n";
    // A frame line is its seconds, an event count, then per event the type, finger, x, y, button,
    // key, width and height. "0x1p-6 2" followed by eight fields thus promises two events and
    // carries one. The seed 4294967296 is 2^32, one more than 32 bits hold, and 1e300 is a valid
    // double beyond float's range.
    const struct {
        const char* name;
        std::string text;
        const char* where;
    } cases[] = {
        {"empty", "", "line 1"},
        {"another file", "Key,English\n", "line 1"},
        {"seed out of range", "skyrun-input 1 seed 4294967296 window 1 1\n", "line 1"},
        {"seed far out of range", "skyrun-input 1 seed 9111111111p-6 0\n", "line 1"},
        {"no window", "skyrun-input 1 seed 7\n", "line 1"},
        {"words after the window that are no options", header.substr(0, header.size() - 1) +
                                                            " extra\n", "line 1"},
        {"negative frame time", header + "-0x1p-6 0\n", "line 2"},
        {"frame time not a number", header + "0x1p-6 0\nnan 0\n", "line 3"},
        {"fewer events than counted", header + "0x1p-6 2 0 1 0x0p+0 0x0p+0 0 0 0 0\n", "line 2"},
        {"unknown event type", header + "0x1p-6 1 99 1 0x0p+0 0x0p+0 0 0 0 0\n", "line 2"},
        {"unknown key", header + "0x1p-6 1 7 0 0x0p+0 0x0p+0 0 999 0 0\n", "line 2"},
        {"position beyond a float", header + "0x1p-6 1 2 0 1e300 0x0p+0 0 0 0 0\n", "line 2"},
        {"too many events", header + "0x1p-6 257\n", "line 2"},
        {"trailing words", header + "0x1p-6 0 junk\n", "line 2"},
        {"a wheel turn without its amount", header + "0x1p-6 1 13 0 0x0p+0 0x0p+0 0 0 0 0\n",
         "line 2"},
        {"a window too large to draw", "skyrun-input 1 seed 7 window 65536 65536\n",
         "line 1: window 65536x65536 is outside 160x90 to 16384x16384"},
        {"a window wider than --window allows", "skyrun-input 1 seed 7 window 16385 720\n",
         "line 1: window"},
        {"a window too small", "skyrun-input 1 seed 7 window 159 90\n", "line 1: window"},
        {"a window too low", "skyrun-input 1 seed 7 window 160 89\n", "line 1: window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(InputTape::Parse(c.text, error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

// Both limits are inclusive. 160x90 and 16384x16384 parse here, while their neighbours 159x90,
// 160x89 and 16385x720 are refused in the test above. The text is a header alone, so a recording
// with no frames is valid too.
TEST(InputTapeTest, TheWindowRangeOfTheOptionIsTheRangeOfARecording) {
    for (const char* window : {"160 90", "16384 16384"}) {
        SCOPED_TRACE(window);
        std::string error;
        EXPECT_TRUE(InputTape::Parse(std::string("skyrun-input 1 seed 7 window ") + window + "\n",
                                     error))
            << error;
    }
}

}  // namespace
}  // namespace skyrun
