/*
 * Checks the game's command line at two levels: the parser called directly, and the built
 * executable run as a child process. The parser takes the engine's options and the game's own from
 * one list and returns either options or an error text. The process tests then judge a run by its
 * exit code and output, each giving the game a temporary data folder when it needs one.
 */
#include "game/main/GameOptions.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"
#include "game/startup/GameVersion.h"
#include "support/ToolRun.h"

namespace skyrun {
namespace {

TEST(GameOptionsTest, TheGamesOwnOptionsBesideTheEngines) {
    // The list mixes both kinds of option on purpose: --headless and --frames must land in
    // options.app, the others in the game's own fields.
    const ParsedGameOptions parsed = ParseGameOptions(
        {"--store", "Tarvino_iOS", "--headless", "--dev", "--ads", "demo", "--autoplay",
         "--frames", "7"});
    ASSERT_EQ(parsed.error, "");
    const GameOptions& o = parsed.options;
    EXPECT_EQ(o.store, TargetAppstore::Tarvino_iOS);
    EXPECT_TRUE(o.dev && o.autoplay && o.demoAds);
    EXPECT_TRUE(o.app.headless);
    EXPECT_EQ(o.app.FrameLimit(), 7);

    const GameOptions defaults = ParseGameOptions({}).options;
    EXPECT_EQ(defaults.store, GameOptions::kDesktopStore);
    EXPECT_FALSE(defaults.dev || defaults.autoplay || defaults.demoAds);
    // "none" is a valid value that leaves demoAds off, unlike the bad value "lots" in the next
    // test.
    EXPECT_FALSE(ParseGameOptions({"--ads", "none"}).options.demoAds);
    EXPECT_TRUE(ParseGameOptions({"--version"}).options.version);
    EXPECT_FALSE(defaults.version);
}

TEST(GameOptionsTest, RejectsUnknownOptionsMissingAndBadValues) {
    const struct {
        std::vector<std::string> args;
        const char* fragment;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--headless", "stray"}, "unknown option 'stray'"},
        {{"--store"}, "--store needs a value"},
        {{"--store", "googleplay"}, "bad value 'googleplay' for --store"},
        {{"--ads", "lots"}, "bad value 'lots' for --ads"},
        {{"--ads"}, "--ads needs a value"},
        // The engine's errors come first and are kept.
        {{"--fly", "--frames", "nan"}, "bad value 'nan' for --frames"},
    };
    for (const auto& c : cases) {
        const std::string error = ParseGameOptions(c.args).error;
        // Just a fragment is looked for, so the error may carry more text around it.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.args.front() << ": " << error;
    }
}

TEST(GameOptionsTest, UsageNamesEveryOptionOfBothParts) {
    const std::string usage = GameUsage();
    for (const char* option : {"--store", "--dev", "--autoplay", "--ads", "--window", "--frames",
                               "--seconds", "--screenshot", "--help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Runs the game through the shell with its output thrown away. std::system returns a wait status,
// which has to be decoded into the exit code; -1 stands for a run that did not exit normally, so a
// crash cannot pass for an expected code.
int RunGame(const std::string& arguments) {
    const std::string command = std::string(SKYRUN_BINARY) + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameCommandTest, CountsTheLoopCannotRunExitWithTwo) {
    const test::TempDir data;
    const std::string dir = " --headless --data-dir " + data.Path().string();
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; the next value does not fit
    // 64 bits either. inf, nan and 1e300 are readable as floating-point numbers, so a check that
    // the text parses is not enough to refuse them.
    for (const char* limit : {"--frames 4294967297", "--frames 99999999999999999999",
                              "--seconds inf", "--seconds nan", "--seconds 1e300",
                              "--seconds -2", "--frames soon"})
        EXPECT_EQ(RunGame(std::string(limit) + dir), 2) << limit;
}

TEST(GameCommandTest, AScreenshotOnAFullDiskFailsTheRun) {
    const test::TempDir data;
    // On Linux every write to /dev/full fails with "no space left", so the screenshot cannot be
    // saved although the path opens.
    const std::string command = "--screenshot /dev/full --window 320x180 --frames 2 --data-dir " +
                                data.Path().string();
    EXPECT_NE(RunGame(command), 0);
}

TEST(GameCommandTest, VersionPrintsTheVersionTheUpdateCheckComparesAndExits) {
    const test::ToolRun run = test::RunTool(SKYRUN_BINARY, {"--version"});
    EXPECT_EQ(run.code, 0);
    // The whole output is compared, so any extra line printed before the exit would fail.
    EXPECT_EQ(run.out, "Gorvik: Skyrun " + GameVersion::Installed() + "\n");
}

TEST(GameCommandTest, AMissingContentFolderStopsTheGameWithOneMessageNamingIt) {
    const test::TempDir data;
    const std::string missing = (data / "no-content").string();
    const char* before = std::getenv("SKYRUN_CONTENT");
    // The value is copied because setenv may invalidate the pointer that getenv gave; afterwards
    // that pointer is tested for null and not read.
    const std::string kept = before ? before : "";
    setenv("SKYRUN_CONTENT", missing.c_str(), 1);
    const test::ToolRun run = test::RunTool(
        SKYRUN_BINARY, {"--headless", "--frames", "30", "--data-dir", data.Path().string()},
        test::ErrorOutput::Kept);
    // The child has finished by now, so the variable is put back, or removed if it was not set
    // before, for the tests that follow in this process.
    before ? setenv("SKYRUN_CONTENT", kept.c_str(), 1) : unsetenv("SKYRUN_CONTENT");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("content folder is missing; looked in:\n  " + missing + "\n"),
              std::string::npos)
        << run.out;
    // Not a flood of warnings about every file that is not there.
    EXPECT_EQ(run.out.find("warning"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace skyrun
