#include "engine/platform/desktop/FileAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventAcrossRestarts) {
    test::TempDir dir;
    std::filesystem::path file = dir / "analytics.jsonl";
    FileAnalytics(file).LogEvent("Level Start", {{"level", 3}, {"character", "Robot"}});
    FileAnalytics restarted(file);
    restarted.LogEvent("Watch Video Ad", {{"placement", "revive \"quoted\"\nline"}});
    restarted.LogEvent("Spinner Machine");

    std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "Level Start");
    EXPECT_EQ(lines[0]["params"]["level"], 3);
    EXPECT_EQ(lines[0]["params"]["character"], "Robot");
    EXPECT_EQ(lines[1]["params"]["placement"], "revive \"quoted\"\nline");
    EXPECT_TRUE(lines[2]["params"].is_object());
    EXPECT_TRUE(lines[2]["params"].empty());
    for (const auto& line : lines) EXPECT_EQ(line["time"].get<std::string>().size(), 20u);
}

TEST(FileAnalytics, UnwritableFileWarnsOnceAndNeverThrows) {
    test::TempDir dir;
    FileAnalytics analytics(dir.Path());  // a folder cannot be appended to
    LogCapture capture;
    for (int i = 0; i < 3; ++i) analytics.LogEvent("Level Failed", {{"level", i}});
    EXPECT_EQ(capture.CountWarnings(), 1);
}

}  // namespace
}  // namespace skyrun
