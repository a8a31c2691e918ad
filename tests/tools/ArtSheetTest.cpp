// The art sheet tool draws every sprite of the game onto one 16:9 PNG.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"
#include "support/ToolRun.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

fs::path ToolPath() {
    return fs::path(SKYRUN_BINARY).parent_path() / "skyrun_artsheet";
}

ToolRun RunSheet(const std::vector<std::string>& arguments) {
    return RunTool(ToolPath(), arguments);
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so the width sits at byte 16 and the height at 20. Zeroed first, so a file that is missing
    // reads as 0 by 0.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        // Big-endian: the bytes 00 00 05 00 give 0x500, which is 1280.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

int ArtFiles() {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SKYRUN_CONTENT_DIR) / "art"))
        count += entry.path().extension() == ".svg" ? 1 : 0;
    return count;
}

TEST(ArtSheetTool, DrawsEverySpriteOnOneSixteenByNineSheet) {
    TempDir dir;
    const fs::path sheet = dir.Path() / "sheet.png";
    const ToolRun outcome = RunSheet({sheet.string()});
    ASSERT_EQ(outcome.code, 0) << outcome.out;
    // A backward search from position 0 can match only at the very start, so the output has to
    // begin with the count.
    EXPECT_EQ(outcome.out.rfind(std::to_string(ArtFiles()) + " sprites", 0), 0u) << outcome.out;
    const auto [width, height] = PngSize(sheet);
    EXPECT_GE(width, 1280);
    EXPECT_EQ(height, width * 9 / 16);
}

TEST(ArtSheetTool, WithoutExactlyOneOutputItShowsItsUsage) {
    EXPECT_EQ(RunSheet({}).code, 2);
    EXPECT_EQ(RunSheet({"a.png", "b.png"}).code, 2);
}

TEST(ArtSheetTool, AnUnwritableOutputFails) {
    // The parent folder is absent; the tool must answer 1 here, not the 2 of bad usage.
    TempDir dir;
    EXPECT_EQ(RunSheet({(dir.Path() / "missing" / "sheet.png").string()}).code, 1);
}

}  // namespace
}  // namespace skyrun::test
