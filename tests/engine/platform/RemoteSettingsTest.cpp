/*
 * Checks two sources of integer settings that are both read through GetInt(key, default). The file
 * tests lay out their input in a fresh temporary folder, start a LogCapture and only then
 * construct the settings, so warnings raised while loading are counted as well. Between them they
 * fix the cost of trouble: an absent file is silent, an unusable file logs one warning, and a bad
 * entry logs one while its neighbours stay readable. The in-memory source is checked for its
 * values and its request list.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/FileRemoteSettings.h"
#include "engine/platform/fakes/MemoryRemoteSettings.h"

namespace skyrun {
namespace {

TEST(FileRemoteSettings, ReadsIntegersByKeyAndGivesDefaultsForTheRest) {
    test::TempDir dir;
    // A negative and a zero are stored on purpose: both must win over a nonzero default, so
    // neither may be taken to mean "absent".
    std::filesystem::path file = dir.Write(
        "remote-settings.json",
        R"({"FreeCoinsByVideo": 150, "CharacterPrice_Alien": -3, "Spinner_wait_seconds": 0})");
    LogCapture capture;
    FileRemoteSettings settings(file);
    EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 150);
    EXPECT_EQ(settings.GetInt("CharacterPrice_Alien", 1000), -3);
    EXPECT_EQ(settings.GetInt("Spinner_wait_seconds", 10800), 0);
    EXPECT_EQ(settings.GetInt("FreeErasersByVideo", 5), 5);
    EXPECT_EQ(capture.CountWarnings(), 0);
}

TEST(FileRemoteSettings, MissingFileGivesEveryDefaultWithoutAWarning) {
    test::TempDir dir;
    LogCapture capture;
    FileRemoteSettings settings(dir / "remote-settings.json");
    EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 100);
    EXPECT_EQ(capture.CountWarnings(), 0);
}

TEST(FileRemoteSettings, MalformedFileGivesEveryDefaultAndOneWarning) {
    // "[150]" and the quoted string are valid JSON, but their top level is not an object, so they
    // count as malformed too.
    const std::vector<std::string> cases = {R"({"FreeCoinsByVideo": 150,)", "[150]", "",
                                            "\"FreeCoinsByVideo\"", "not json at all"};
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        test::TempDir dir;
        std::filesystem::path file = dir.Write("remote-settings.json", contents);
        LogCapture capture;
        FileRemoteSettings settings(file);
        EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 100);
        EXPECT_TRUE(settings.Values().empty());
        EXPECT_EQ(capture.CountWarnings("remote-settings.json"), 1);
        // With the count by file name above, this shows that the one warning is the one naming the
        // file and that GetInt added no other.
        EXPECT_EQ(capture.CountWarnings(), 1);
    }
}

TEST(FileRemoteSettings, ValueThatIsNotA32BitIntegerKeepsItsDefaultWithAWarning) {
    test::TempDir dir;
    // Huge is 2^32, which would turn into 0 if cut to 32 bits, so getting 42 back proves a range
    // check.
    std::filesystem::path file = dir.Write("remote-settings.json", R"({
        "Text": "150", "Fraction": 1.5, "Huge": 4294967296, "Flag": true, "Null": null,
        "Max": 2147483647, "Min": -2147483648, "Good": 7})");
    LogCapture capture;
    FileRemoteSettings settings(file);
    for (const char* key : {"Text", "Fraction", "Huge", "Flag", "Null"})
        EXPECT_EQ(settings.GetInt(key, 42), 42) << key;
    EXPECT_EQ(settings.GetInt("Max", 0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no
    // direct int literal.
    EXPECT_EQ(settings.GetInt("Min", 0), -2147483647 - 1);
    EXPECT_EQ(settings.GetInt("Good", 0), 7);
    EXPECT_EQ(capture.CountWarnings(), 5);
}

TEST(FileRemoteSettings, HostileFilesGiveEveryDefaultAndOneShortWarning) {
    test::TempDir dir;
    // The brackets balance, so this is valid JSON and its depth alone is the reason to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        std::string name;
        std::filesystem::path file;
    } cases[] = {
        {"deep nesting", dir.Write("deep.json", R"({"FreeCoinsByVideo": 150, "x": )" + deep + "}")},
        {"over 1 MiB", dir.Write("big.json", R"({"FreeCoinsByVideo": 150)" +
                                                 std::string(1024 * 1024, ' ') + "}")},
        {"a folder", dir / "folder.json"},
        {"an endless device", "/dev/zero"},
    };
    // The table above only holds the path; the folder has to exist before the loop reaches it, or
    // that case would test a missing file.
    std::filesystem::create_directory(dir / "folder.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        FileRemoteSettings settings(c.file);
        EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 100);
        EXPECT_EQ(capture.CountWarnings(c.file.string()), 1);
        // The bound keeps file contents out of the log, however large the input is.
        for (const LogLine& line : capture.Lines()) EXPECT_LT(line.text.size(), 300u);
    }
}

TEST(FileRemoteSettings, ABadValueIsQuotedByItsStartOnly) {
    test::TempDir dir;
    const std::string longText(100000, 'x');
    std::filesystem::path file = dir.Write(
        "remote-settings.json",
        R"({"Long": ")" + longText + R"(", "Nested": [[[[1]]]], "Broken": "\u00ff", "Good": 3})");
    LogCapture capture;
    FileRemoteSettings settings(file);
    EXPECT_EQ(settings.GetInt("Good", 0), 3);
    EXPECT_EQ(settings.GetInt("Nested", 5), 5);
    EXPECT_EQ(capture.CountWarnings("'Long'"), 1);
    EXPECT_EQ(capture.CountWarnings("'Nested'"), 1);
    for (const LogLine& line : capture.Lines()) EXPECT_LT(line.text.size(), 300u);
}

TEST(MemoryRemoteSettings, GivesSetValuesAndRecordsEveryRequest) {
    MemoryRemoteSettings settings;
    settings.Set("FreeCoinsByVideo", 300);
    EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 300);
    EXPECT_EQ(settings.GetInt("FreeErasersByVideo", 5), 5);
    // A key that fell back to its default is recorded like one that was set, in the order of the
    // calls.
    EXPECT_EQ(settings.Requests(),
              (std::vector<std::string>{"FreeCoinsByVideo", "FreeErasersByVideo"}));
}

}  // namespace
}  // namespace skyrun
