/*
 * Checks how command-line arguments turn into options, and how the built game answers them with
 * its exit code. The parser tests call ParseAppOptions directly and look at three results: the
 * options, an error text that is empty on success, and the arguments nobody claimed. The last test
 * starts the real binary through a shell, since exit codes can only be seen from outside the
 * process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/AppOptions.h"

namespace skyrun {
namespace {

TEST(AppOptionsTest, ParsesEveryValueAndFlag) {
    const ParsedOptions parsed = ParseAppOptions(
        {"--data-dir", "d", "--window", "800x600", "--seed", "9", "--frames", "12", "--headless",
         "--screenshot", "s.png", "--remote-settings", "r.json", "--no-vsync"});
    ASSERT_EQ(parsed.error, "");
    const AppOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.windowWidth, 800);
    EXPECT_EQ(o.windowHeight, 600);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.FrameLimit(), 12);
    EXPECT_TRUE(o.headless && o.noVsync);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.remoteSettings, "r.json");
    EXPECT_TRUE(parsed.unclaimed.empty());
}

TEST(AppOptionsTest, HandsWhatItDoesNotKnowBackInOrder) {
    const ParsedOptions parsed =
        ParseAppOptions({"--ads", "demo", "--headless", "--fly", "--seconds", "2"});
    ASSERT_EQ(parsed.error, "");
    // "demo" comes back too, because the parser cannot tell that it belongs to the unknown
    // "--ads". Keeping the order lets a caller pair them again.
    EXPECT_EQ(parsed.unclaimed, (std::vector<std::string>{"--ads", "demo", "--fly"}));
    EXPECT_TRUE(parsed.options.headless);
    // Seconds become frames at 60 per second, so 2 gives a limit of 120.
    EXPECT_EQ(parsed.options.FrameLimit(), 120);
}

TEST(AppOptionsTest, RejectsMissingAndBadValues) {
    // The numeric cases sit at or beyond the limits: 2147483648 is one more than a 32-bit int
    // holds, and 40000000 seconds would be 2400000000 frames. Every argument list must have an
    // entry, because the failure message reads its last one.
    const struct { std::vector<std::string> args; const char* fragment; } cases[] = {
        {{"--seed"}, "needs a value"},
        {{"--window", "big"}, "bad value 'big'"},
        {{"--window", "10x10"}, "bad value"},
        {{"--frames", "-3"}, "bad value"},
        {{"--frames", "0"}, "bad value"},
        {{"--frames", "2147483648"}, "bad value"},
        {{"--frames", "99999999999999999999999"}, "bad value"},
        {{"--frames", "12x"}, "bad value"},
        {{"--seconds", "inf"}, "bad value"},
        {{"--seconds", "nan"}, "bad value"},
        {{"--seconds", "-1"}, "bad value"},
        {{"--seconds", "1e300"}, "bad value"},
        {{"--seconds", "40000000"}, "bad value"},
        {{"--seconds", "soon"}, "bad value"},
        {{"--frames", "3", "--seconds", "2"}, "cannot be combined"},
        {{"--fullscreen", "--headless"}, "cannot be combined"},
    };
    for (const auto& c : cases) {
        const std::string error = ParseAppOptions(c.args).error;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.args.back() << ": " << error;
    }
}

TEST(AppOptionsTest, TheLargestCountsTheLoopCanRunAreAccepted) {
    EXPECT_EQ(ParseAppOptions({"--frames", "2147483647"}).options.FrameLimit(),
              AppOptions::kMaxFrames);
    // 35791394 x 60 is 2147483640, just under the maximum of 2147483647. One second more would
    // pass it.
    const ParsedOptions seconds = ParseAppOptions({"--seconds", "35791394"});
    ASSERT_EQ(seconds.error, "");
    EXPECT_LE(seconds.options.FrameLimit(), AppOptions::kMaxFrames);
    EXPECT_EQ(ParseAppOptions({"--seconds", "0.5"}).options.FrameLimit(), 30);
}

// Returns the exit code of the game, or -1 when the shell did not exit normally. Output is thrown
// away, so only the code can be tested.
int RunGame(const std::string& arguments) {
    const std::string command = std::string(SKYRUN_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameCommandTest, HeadlessRunExitsCleanlyAndBadOptionsExitWithTwo) {
    const auto dataDir = std::filesystem::temp_directory_path() / "skyrun-cli-test";
    // The folder name is fixed, so leftovers of an earlier run are removed first. Otherwise the
    // directory check below could pass without the game creating anything.
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(RunGame("--headless --frames 30 --data-dir " + dataDir.string()), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    EXPECT_EQ(RunGame("--help"), 0);
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--window 12"), 2);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
}  // namespace skyrun
