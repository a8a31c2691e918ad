/*
 * Checks the analytics log, a text file with one JSON object per event holding its name,
 * parameters and time. The tests log through FileAnalytics into a temporary folder and read the
 * file back with a JSON parser, so they judge what a reader would get and not the exact bytes.
 * Some read while the writer is still alive, so an event has to be in the file once LogEvent
 * returns.
 */
#include "engine/platform/desktop/FileAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

// A line that is not valid JSON makes parse throw, which fails the calling test. A file that
// cannot be opened gives an empty list, so callers check the count before they index.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventAcrossRestarts) {
    test::TempDir dir;
    std::filesystem::path file = dir / "analytics.jsonl";
    // This temporary ends with the statement, so the next instance has to add to an existing file
    // and not start it afresh.
    FileAnalytics(file).LogEvent("Level Start", {{"level", 3}, {"character", "Robot"}});
    FileAnalytics restarted(file);
    // The line break inside the value must be escaped, or getline would cut this event in two.
    restarted.LogEvent("Watch Video Ad", {{"placement", "revive \"quoted\"\nline"}});
    restarted.LogEvent("Spinner Machine");

    std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Level Start");
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    EXPECT_EQ(lines[0]["params"]["character"], "Robot");
    EXPECT_EQ(lines[1]["params"]["placement"], "revive \"quoted\"\nline");
    // A missing key would read as null here, so an event without parameters must still write an
    // empty object.
    EXPECT_TRUE(lines[2]["params"].is_object());
    EXPECT_TRUE(lines[2]["params"].empty());
    // Only the length is checked, since the time itself differs from run to run.
    for (const auto& line : lines) EXPECT_EQ(line["time"].get<std::string>().size(), 20u);
}

// Every line parses as JSON and reads back the text it was given; bad UTF-8 reads as U+FFFD.
TEST(FileAnalytics, TextReadsBackEscapedAndBadBytesReplaced) {
    struct Case {
        std::string given;
        std::string readBack;
    };
    // The entry with a NUL passes its length, 3 + 1 + 4 + 1 = 9, because a plain literal would end
    // at the NUL. Bad bytes are replaced one by one: the cut-off pair E2 82 gives two replacement
    // characters and the surrogate ED A0 80 gives three.
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" back \\ slash", "quote \" back \\ slash"},
        {"tab\tcr\rff\fbs\b", "tab\tcr\rff\fbs\b"},
        {std::string("nul\0bell\x07", 9), std::string("nul\0bell\x07", 9)},
        {"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"stray \x80 end", "stray \xEF\xBF\xBD end"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    test::TempDir dir;
    std::filesystem::path file = dir / "analytics.jsonl";
    FileAnalytics analytics(file);
    // The same text is used as event name, parameter key and value, so all three places must
    // escape it.
    for (const Case& c : cases) analytics.LogEvent(c.given, {{c.given, c.given}});
    std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["event"], cases[i].readBack);
        EXPECT_EQ(lines[i]["params"][cases[i].readBack], cases[i].readBack);
    }
}

TEST(FileAnalytics, NumbersKeepTheirRangeAndARepeatedKeyKeepsItsLastValue) {
    test::TempDir dir;
    std::filesystem::path file = dir / "analytics.jsonl";
    // The two limits would lose their last digits if they passed through a double.
    FileAnalytics(file).LogEvent("Numbers", {{"low", std::numeric_limits<std::int64_t>::min()},
                                             {"level", 1},
                                             {"high", std::numeric_limits<std::int64_t>::max()},
                                             {"level", 2}});
    std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    // The parsed object sorts its keys, so this order says nothing about the order in the file.
    EXPECT_EQ(lines[0]["params"].dump(), "{\"high\":9223372036854775807,\"level\":2,"
                                         "\"low\":-9223372036854775808}");
    EXPECT_EQ(lines[0]["params"].size(), 3u);
}

TEST(FileAnalytics, UnwritableFileWarnsOnceAndNeverThrows) {
    test::TempDir dir;
    FileAnalytics analytics(dir.Path());  // a folder cannot be appended to
    // Starts after construction, so the one warning counted comes from the three LogEvent calls.
    LogCapture capture;
    for (int i = 0; i < 3; ++i) analytics.LogEvent("Level Failed", {{"level", i}});
    EXPECT_EQ(capture.CountWarnings(), 1);
}

}  // namespace
}  // namespace skyrun
