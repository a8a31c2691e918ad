/*
 * Runs leveltool as a separate process and checks its exit codes, its two output streams and the
 * files it writes. Each test works in its own TempDir and goes through RunTool, which quotes the
 * arguments for the shell and keeps standard output and standard error apart. Files the tool
 * writes are read back with the game's own LevelsJson and LevelDesignFile, so a test compares
 * levels and not bytes. Exit code 1 stands for a file that cannot be read or written, and 2 for
 * bad usage.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "engine/platform/TempDir.h"
#include "game/arena/LevelDesignTestFiles.h"
#include "game/levels/LevelDesignFile.h"
#include "game/levels/LevelsJson.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

// The tool is built beside the game.
fs::path ToolPath() {
    return fs::path(SKYRUN_BINARY).parent_path() / "leveltool";
}

// Inside single quotes the shell takes everything literally except a single quote, which is
// closed, escaped and reopened: it's becomes 'it'\''s'. Without the quotes a name such as "level
// design data.dat" would split into three arguments.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The code stays -1 when the tool could not be started through a pipe or did not exit normally.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

Outcome RunTool(const std::vector<std::string>& arguments, const TempDir& dir) {
    std::string command = Quoted(ToolPath().string());
    for (const std::string& argument : arguments) {
        command += " ";
        command += Quoted(argument);
    }
    // popen hands back one stream, so standard error goes to a file in dir. The shell truncates
    // that file on each run, so messages from an earlier call do not linger.
    command += " 2>";
    command += Quoted((dir / "stderr.txt").string());
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.out += buffer;
    int status = pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose has waited for the tool, when its messages are complete.
    outcome.err = FileText(dir / "stderr.txt");
    return outcome;
}

// A final newline adds no empty entry: "a\nb\n" gives two lines, so the size is the number of
// lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file that does not parse records a failure with the reader's reason and yields an empty list,
// so the calling test carries on.
std::vector<LevelClass> JsonLevels(const fs::path& path) {
    std::string error;
    auto levels = LevelsJson::ReadFile(path, error);
    EXPECT_TRUE(levels) << error;
    return levels.value_or(std::vector<LevelClass>{});
}

TEST(LevelToolTest, ExportListAndImportGoRoundTheDesignedLevels) {
    TempDir dir;
    const std::string json = LevelsJson::DefaultPath().string();
    const std::string design = (dir / "level design data.dat").string();
    std::vector<LevelClass> designed = JsonLevels(json);
    const std::string count = std::to_string(designed.size());

    Outcome exported = RunTool({"export", json, design}, dir);
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_EQ(exported.out, "wrote " + count + " levels to " + design + "\n");
    std::string error;
    // Reading the file directly checks export on its own, before import has a chance to hide a
    // matching mistake in both directions.
    auto stored = LevelDesignFile::Read(design, error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(*stored, designed);

    Outcome listed = RunTool({"list", design}, dir);
    ASSERT_EQ(listed.code, 0) << listed.err;
    std::vector<std::string> lines = Lines(listed.out);
    ASSERT_EQ(lines.size(), designed.size());
    // Tied to the first level of the default levels file: changing that level's numbers there
    // changes this line.
    EXPECT_EQ(lines[0],
              "level 1: stars 3, max enemies 2, starting enemies 1, waves 5, last wave no; "
              "Soldior max 2 priority 9");

    Outcome imported = RunTool({"import", design, (dir / "back.json").string()}, dir);
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(JsonLevels(dir / "back.json"), designed);
}

TEST(LevelToolTest, ListsAndImportsTheSharedFiles) {
    TempDir dir;
    Outcome thirty = RunTool({"list", (LevelDesignDataDir() / "thirty_levels.dat").string()}, dir);
    ASSERT_EQ(thirty.code, 0) << thirty.err;
    EXPECT_EQ(Lines(thirty.out).size(), 30u);

    const std::string three = (LevelDesignDataDir() / "three_levels.dat").string();
    Outcome listed = RunTool({"list", three}, dir);
    ASSERT_EQ(listed.code, 0) << listed.err;
    ASSERT_EQ(Lines(listed.out).size(), 3u);
    EXPECT_EQ(Lines(listed.out)[1],
              "level 2: stars 0, max enemies 20, starting enemies 1, waves 10, last wave no; "
              "Soldior max 1 priority 2 once, Cloud03 max 9 priority 3");
    EXPECT_EQ(Lines(listed.out)[2],
              "level 3: stars 0, max enemies 0, starting enemies 1, waves 1, last wave no; "
              "no enemies");

    Outcome imported = RunTool({"import", three, (dir / "three.json").string()}, dir);
    ASSERT_EQ(imported.code, 0) << imported.err;
    // An empty slot is a notice on standard error, not a failure: the exit code is still 0 and the
    // three levels all arrive.
    EXPECT_NE(imported.err.find("left out 1 empty spawn-table slots"), std::string::npos)
        << imported.err;
    EXPECT_EQ(JsonLevels(dir / "three.json").size(), 3u);
}

TEST(LevelToolTest, ABadFileExitsOneWithTheReasonAndWritesNothing) {
    TempDir dir;
    std::string damaged = FileText(LevelDesignDataDir() / "one_level.dat");
    // Losing the last 20 bytes leaves the beginning intact, so reading fails part way through and
    // not at the header, as it does for garbage.dat. The sample must be longer than 20 bytes, or
    // the unsigned size would wrap.
    damaged.resize(damaged.size() - 20);
    const std::string truncated = dir.Write("truncated.dat", damaged).string();
    const std::string garbage = dir.Write("garbage.dat", "not a level file").string();
    const std::string broken =
        dir.Write("broken.json", R"({"levels": [{"waveCount": 5}]})").string();
    const std::string target = (dir / "out.dat").string();
    // The first four cases fail on their input. The last has good input but names an existing
    // folder as its output, so there it is the writing that fails.
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{"list", garbage}, garbage + ": the file does not start with a serialization header"},
        {{"list", (dir / "missing.dat").string()}, "no such file"},
        {{"import", truncated, (dir / "out.json").string()}, "ends inside"},
        {{"export", broken, target}, "record 0, field 'startingStarCount': missing"},
        {{"export", LevelsJson::DefaultPath().string(), dir.Path().string()}, "cannot replace"},
    };
    for (const auto& c : cases) {
        Outcome outcome = RunTool(c.arguments, dir);
        EXPECT_EQ(outcome.code, 1) << c.arguments[1];
        // A match at position 0 means the message starts with the tool's name.
        EXPECT_EQ(outcome.err.rfind("leveltool: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
    // The targets of the broken export and the truncated import: neither may be left behind, not
    // even partly written.
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(dir / "out.json"));
}

TEST(LevelToolTest, BadUsageExitsTwoWithTheUsage) {
    TempDir dir;
    // No command, too few arguments, too many, and an unknown command.
    const std::vector<std::string> cases[] = {
        {},
        {"list"},
        {"list", "a", "b"},
        {"export", "a"},
        {"import", "a", "b", "c"},
        {"convert", "a", "b"},
    };
    for (const auto& arguments : cases) {
        Outcome outcome = RunTool(arguments, dir);
        EXPECT_EQ(outcome.code, 2) << arguments.size();
        EXPECT_NE(outcome.err.find("usage: leveltool export LEVELS.json FILE"), std::string::npos);
    }
    // Help that was asked for is a success and goes to standard output, while the usage after a
    // mistake goes to standard error.
    Outcome help = RunTool({"--help"}, dir);
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("leveltool list FILE"), std::string::npos);
}

}  // namespace
}  // namespace skyrun::test
