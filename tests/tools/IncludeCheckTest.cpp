// scripts/check-includes on small made-up trees: each kind of wrong include fails the check
// and names its file and line; includes that follow the floors pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

namespace fs = std::filesystem;

// One include line to write: the file that gets it, relative to the tree's root, and the text
// between the quotes.
struct File {
    const char* path;
    const char* include;
};

// The status stays -1 when the checker did not exit normally, which matches neither a pass (0) nor
// a finding (1).
struct Outcome {
    int status = -1;
    std::string output;
};

// Gives each test a temporary tree with copies of the project's own floors and include-exceptions
// lists, so made-up sources are judged by the real rules. The checker itself is run from the
// repository's scripts folder and takes the tree as its argument. Check adds the sources and runs
// it.
class IncludeCheckTest : public ::testing::Test {
protected:
    IncludeCheckTest() {
        const fs::path scripts = fs::path(SKYRUN_CONTENT_DIR).parent_path() / "scripts";
        // Has to exist before the copies below, as copy_file does not create folders.
        fs::create_directories(tree.Path() / "scripts");
        for (const char* name : {"floors", "include-exceptions"})
            fs::copy_file(scripts / name, tree.Path() / "scripts" / name);
        script = (scripts / "check-includes").string();
    }

    Outcome Check(const std::vector<File>& files) const {
        for (const File& file : files) {
            const fs::path path = tree.Path() / file.path;
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::app) << "#include \"" << file.include << "\"\n";
        }
        Outcome outcome;
        const std::string command = script + " " + tree.Path().string() + " 2>&1";
        // The deleter closes the pipe if collecting the output throws.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::array<char, 256> chunk{};
        while (fgets(chunk.data(), chunk.size(), pipe.get())) outcome.output += chunk.data();
        // Ownership is released before closing, so the pipe is closed once and its status is kept
        // for decoding.
        const int status = pclose(pipe.release());
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    test::TempDir tree;
    std::string script;
};

TEST_F(IncludeCheckTest, EachWrongIncludeFailsWithItsPlace) {
    // The last three cases need two files, since one include cannot close a cycle or be included
    // back; the others break a rule with a single line.
    const struct {
        const char* name;
        std::vector<File> files;
        const char* expected;
    } cases[] = {
        {"engine into game", {{"engine/ui/Panel.cpp", "game/arena/GameManager.h"}},
         "engine/ui/Panel.cpp:1: #include \"game/arena/GameManager.h\" crosses from the engine"},
        {"engine test into game", {{"tests/engine/ui/PanelTest.cpp", "game/common/Tags.h"}},
         "tests/engine/ui/PanelTest.cpp:1:"},
        {"up an engine floor", {{"engine/core/Math.h", "engine/render/Camera.h"}},
         "goes up from engine/core"},
        {"up a game floor", {{"game/arena/GameManager.cpp", "game/templates/UiFactory.h"}},
         "game/arena/GameManager.cpp:1: #include \"game/templates/UiFactory.h\" goes up"},
        {"shipped code into tests", {{"game/arena/Run.cpp", "../../tests/support/Probe.h"}},
         "reaches from shipped code into the tests"},
        {"cycle on one floor",
         {{"game/enemies/Shot.h", "game/menu/Page.h"},
          {"game/menu/Page.h", "game/enemies/Shot.h"}},
         "closes a cycle between"},
        {"two arena sources that include each other back",
         {{"game/arena/Head.cpp", "game/arena/Level.h"},
          {"game/arena/Level.cpp", "game/arena/Head.h"}},
         "game/arena/Head.cpp:1: #include \"game/arena/Level.h\" and game/arena/Level.cpp:1: "
         "#include \"game/arena/Head.h\" include each other back"},
        {"an arena header included back by the source of the header it includes",
         {{"game/arena/Tutorial.h", "game/arena/Star.h"},
          {"game/arena/Star.cpp", "game/arena/Tutorial.h"}},
         "include each other back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Check appends, so sources left from the previous case would add their own errors and
        // shift the line numbers. The scripts folder stays, because it holds the rules.
        fs::remove_all(tree.Path() / "engine");
        fs::remove_all(tree.Path() / "game");
        fs::remove_all(tree.Path() / "tests");
        // The included files exist, so the checker resolves them as the compiler would.
        for (const char* header : {"game/arena/GameManager.h", "game/common/Tags.h",
                                   "engine/render/Camera.h", "game/templates/UiFactory.h",
                                   "tests/support/Probe.h"}) {
            fs::create_directories((tree.Path() / header).parent_path());
            // Opening the stream is enough to create an empty header. It also truncates, so this
            // must come before Check, which may add lines to the same tree.
            std::ofstream(tree.Path() / header);
        }
        const Outcome outcome = Check(c.files);
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        // The expected text is a fragment: some cases pin the file and line, others just the
        // reason.
        EXPECT_NE(outcome.output.find(c.expected), std::string::npos) << outcome.output;
    }
}

TEST_F(IncludeCheckTest, IncludesDownTheFloorsSidewaysAndTheListedExceptionPass) {
    // An exception of the tree's own, whatever the game's list holds today.
    std::ofstream(tree.Path() / "scripts" / "include-exceptions", std::ios::app)
        << "game/menu/Listed.h\n";
    const Outcome outcome = Check({
        {"game/scenes/LevelScene.cpp", "game/arena/GameManager.h"},
        {"game/arena/GameManager.cpp", "engine/ui/Button.h"},
        {"game/enemies/Tree.cpp", "game/menu/Page.h"},
        {"game/arena/Head.cpp", "game/menu/Listed.h"},
        // One way inside the arena, and both ways in a folder that may.
        {"game/arena/Head.cpp", "game/arena/Level.h"},
        {"game/arena/Level.h", "game/arena/RunContext.h"},
        {"game/arena/Head.cpp", "game/arena/Head.h"},
        {"game/menu/Page.cpp", "game/menu/Card.h"},
        {"game/menu/Card.cpp", "game/menu/Page.h"},
        {"engine/ui/Button.h", "engine/core/Math.h"},
        {"tests/scenes/RunTest.cpp", "game/scenes/LevelScene.h"},
        {"bench/ArenaBench.cpp", "game/scenes/LevelScene.h"},
    });
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // A zero status alone would not show that the include of Listed.h was noticed, so the output
    // must mention the exception too.
    EXPECT_NE(outcome.output.find("tolerated"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace skyrun
