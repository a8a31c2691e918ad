/*
 * Checks which backend the game picks and how whole runs end when the display or the output file
 * is missing. The mode choice is tested in-process, while the other tests launch the binary
 * through a shell with a controlled environment and a temporary data folder. They then read the
 * exit code along with the picture or error text the run left behind.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/app/GameHost.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

TEST(GameHostTest, TheCommandLineChoosesTheBackend) {
    // A screenshot request wins over "--headless" when both are given, as the last case shows.
    const struct {
        std::vector<std::string> args;
        GameHost::Mode mode;
    } cases[] = {
        {{}, GameHost::Mode::Window},
        {{"--window", "800x600"}, GameHost::Mode::Window},
        {{"--headless"}, GameHost::Mode::Headless},
        {{"--screenshot", "a.png"}, GameHost::Mode::Screenshot},
        {{"--headless", "--screenshot", "a.png"}, GameHost::Mode::Screenshot},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameHost::ModeFor(ParseAppOptions(c.args).options), c.mode);
}

// Counts distinct colours, so a blank or single-colour picture is told from a real frame.
int DistinctColours(SDL_Surface* surface) {
    // Converting to a 32-bit format makes each pixel one Uint32, so the buffer can be walked as a
    // flat array of width x height values whatever format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(rgba->pixels);
    // Every seventh pixel is enough and cheaper: a 640 x 360 picture gives 32915 samples. As 640
    // is not a multiple of 7, the sampled columns shift from row to row.
    for (int i = 0; i < rgba->w * rgba->h; i += 7) colours.insert(pixels[i]);
    SDL_FreeSurface(rgba);
    return static_cast<int>(colours.size());
}

TEST(GameHostTest, ScreenshotCommandWritesAFrameWithoutADisplay) {
    // Its own data folder: a test run never touches the player's saved data.
    const test::TempDir data;
    const auto path = data / "screenshot.png";
    // Both display variables are removed and SDL is told to use its offscreen driver, so the
    // result does not depend on the desktop the tests run on.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(SKYRUN_BINARY) + " --screenshot " + path.string() +
                                " --window 640x360 --frames 5 --data-dir " +
                                data.Path().string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit status below has a meaning only if the process ended normally, hence the fatal
    // check first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    SDL_Surface* image = IMG_Load(path.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 360);
    EXPECT_GT(DistinctColours(image), 10);
    SDL_FreeSurface(image);
}

TEST(GameHostTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    const test::TempDir data;
    // The parent folder does not exist, so the run itself can go well and still has to end with 1.
    const std::string command = std::string(SKYRUN_BINARY) +
                                " --screenshot /nonexistent-dir/x.png --frames 1 --data-dir " +
                                data.Path().string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(GameHostTest, AWindowedRunWithNoDisplaySaysSoAndFails) {
    const test::TempDir data;
    const auto errors = data / "errors.txt";
    // SDL_VIDEODRIVER is cleared as well, since an inherited value such as "offscreen" could let
    // the window open. Error output goes to a file so that its text can be searched.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                std::string(SKYRUN_BINARY) + " --frames 5 --data-dir " +
                                data.Path().string() + " >/dev/null 2>" + errors.string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("set DISPLAY, or use --headless"), std::string::npos) << text;
}

}  // namespace
}  // namespace skyrun
