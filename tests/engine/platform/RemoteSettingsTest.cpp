#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/FileRemoteSettings.h"
#include "engine/platform/fakes/MemoryRemoteSettings.h"

namespace skyrun {
namespace {

TEST(FileRemoteSettings, ReadsIntegersByKeyAndGivesDefaultsForTheRest) {
    test::TempDir dir;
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
        EXPECT_EQ(capture.CountWarnings(), 1);
    }
}

TEST(FileRemoteSettings, ValueThatIsNotA32BitIntegerKeepsItsDefaultWithAWarning) {
    test::TempDir dir;
    std::filesystem::path file = dir.Write("remote-settings.json", R"({
        "Text": "150", "Fraction": 1.5, "Huge": 4294967296, "Flag": true, "Null": null,
        "Max": 2147483647, "Min": -2147483648, "Good": 7})");
    LogCapture capture;
    FileRemoteSettings settings(file);
    for (const char* key : {"Text", "Fraction", "Huge", "Flag", "Null"})
        EXPECT_EQ(settings.GetInt(key, 42), 42) << key;
    EXPECT_EQ(settings.GetInt("Max", 0), 2147483647);
    EXPECT_EQ(settings.GetInt("Min", 0), -2147483647 - 1);
    EXPECT_EQ(settings.GetInt("Good", 0), 7);
    EXPECT_EQ(capture.CountWarnings(), 5);
}

TEST(MemoryRemoteSettings, GivesSetValuesAndRecordsEveryRequest) {
    MemoryRemoteSettings settings;
    settings.Set("FreeCoinsByVideo", 300);
    EXPECT_EQ(settings.GetInt("FreeCoinsByVideo", 100), 300);
    EXPECT_EQ(settings.GetInt("FreeErasersByVideo", 5), 5);
    EXPECT_EQ(settings.Requests(),
              (std::vector<std::string>{"FreeCoinsByVideo", "FreeErasersByVideo"}));
}

}  // namespace
}  // namespace skyrun
