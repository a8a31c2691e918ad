// Seeded runs of the real executable: the same seed plays the same game, a recording plays back
// to the very state it was made in, and a recording kept from an earlier build still does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

constexpr const char* kFrames = "3000";

class ReplayTest : public ::testing::Test {
protected:
    // Runs the game headless on a data folder of its own and gives its --state-out summary.
    // Its standard output goes to the file `output` names in the folder.
    nlohmann::json Run(const std::string& arguments, const std::string& output = "") {
        const std::string name = "run" + std::to_string(++runs_);
        const auto state = dir_ / (name + ".json");
        const std::string out = output.empty() ? "/dev/null" : (dir_ / output).string();
        const std::string command = std::string(SKYRUN_BINARY) + " --headless --data-dir " +
                                    (dir_ / name).string() + " --state-out " + state.string() +
                                    " " + arguments + " >" + out + " 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(state);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Recording(const std::string& name) const { return (dir_ / name).string(); }
    std::string ReadText(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::TempDir dir_;
    int runs_ = 0;
};

TEST_F(ReplayTest, TheSameSeedPlaysTheSameGame) {
    const std::string seeded = std::string("--autoplay --seed 5 --frames ") + kFrames;
    const nlohmann::json first = Run(seeded);
    ASSERT_TRUE(first.contains("hash")) << first;
    EXPECT_EQ(first["scene"], "Level") << "the autopilot never reached the arena";
    EXPECT_EQ(Run(seeded), first);
}

TEST_F(ReplayTest, ARecordedRunReplaysToTheSameStateAndATamperedOneDoesNot) {
    const nlohmann::json recorded =
        Run(std::string("--autoplay --seed 9 --frames ") + kFrames + " --record " +
            Recording("run.input"));
    ASSERT_TRUE(recorded.contains("hash")) << recorded;
    // No seed and no --autoplay: the recording carries both.
    EXPECT_EQ(Run("--replay " + Recording("run.input")), recorded);

    // A back key pressed at frame 2000 that the recorded run never saw must show in the hash.
    std::string text = ReadText("run.input");
    std::size_t line = 0;
    for (int i = 0; i < 2000; ++i) line = text.find('\n', line) + 1;
    const std::size_t end = text.find('\n', line);
    std::istringstream frame(text.substr(line, end - line));
    std::string seconds, rest;
    int events = 0;
    frame >> seconds >> events;
    std::getline(frame, rest);
    text.replace(line, end - line,
                 seconds + " " + std::to_string(events + 2) + rest +
                     " 7 0 0x0p+0 0x0p+0 0 1 0 0 8 0 0x0p+0 0x0p+0 0 1 0 0");
    std::ofstream(dir_ / "tampered.input") << text;
    EXPECT_NE(Run("--replay " + Recording("tampered.input"))["hash"], recorded["hash"]);
}

TEST_F(ReplayTest, EachAutoplayRunIsSummedUpAndTheGameStopsAfterTheLastOne) {
    const nlohmann::json end = Run("--autoplay --seed 3 --runs 2", "runs.txt");
    std::istringstream lines(ReadText("runs.txt"));
    std::vector<std::string> summaries;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("autoplay run ", 0) == 0) summaries.push_back(line);
    ASSERT_EQ(summaries.size(), 2u) << ReadText("runs.txt");
    EXPECT_EQ(summaries[0].rfind("autoplay run 1: level ", 0), 0u) << summaries[0];
    // The last summary tells what the player sees on the results it stopped at.
    const std::string expected = "autoplay run 2: level " + std::to_string(end["level"].get<int>()) +
                                 ", score " + std::to_string(end["score"].get<int>()) + ", death ";
    EXPECT_EQ(summaries[1].rfind(expected, 0), 0u) << summaries[1] << "\n" << end;
}

// A recording kept from an earlier build: this build must play it the same way. When a change
// to the game's play is meant, record it again (from the repository's root):
//   build/skyrun --headless --autoplay --seed 7 --frames 2400 --data-dir <a new folder>
//     --record tests/data/replay/autoplay-seed-7.input
//     --state-out tests/data/replay/autoplay-seed-7.state.json
TEST_F(ReplayTest, ARecordingFromAnEarlierBuildStillPlaysTheSameWay) {
    const std::filesystem::path kept =
        std::filesystem::path(SKYRUN_CONTENT_DIR).parent_path() / "tests" / "data" / "replay";
    std::ifstream in(kept / "autoplay-seed-7.state.json");
    const nlohmann::json expected = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(expected.contains("hash"));
    EXPECT_EQ(Run("--replay " + (kept / "autoplay-seed-7.input").string()), expected)
        << "the kept recording plays differently in this build; see the comment above to "
           "record it again if the change in play is meant";
}

TEST_F(ReplayTest, ABrokenRecordingIsRefusedWithTheLineAtFault) {
    std::ofstream(dir_ / "broken.input") << "skyrun-input 1 seed 3 window 1280 720\n0x1p-6 9\n";
    const std::string command = std::string(SKYRUN_BINARY) + " --headless --data-dir " +
                                (dir_ / "data").string() + " --replay " +
                                Recording("broken.input") + " 2>" + Recording("err.txt");
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(ReadText("err.txt").find("line 2"), std::string::npos) << ReadText("err.txt");
}

}  // namespace
}  // namespace skyrun
