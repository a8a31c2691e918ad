/*
 * Checks that a captured image reaches its PNG file intact and that a failed write is reported as
 * false. The tests write into temporary folders, then read the result back through SDL_image or as
 * raw bytes. A small two-colour picture serves as input, so swapped rows or colour channels would
 * show.
 */
#include "engine/app/ScreenshotWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/render/CapturedImage.h"

namespace skyrun {
namespace {

// Reads the whole file as bytes, with no newline translation. A file that cannot be opened gives
// an empty string.
std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 4 x 2 pixels: a red top row and a blue bottom row.
CapturedImage TwoRows() {
    constexpr std::uint8_t kRed[3] = {255, 0, 0};
    constexpr std::uint8_t kBlue[3] = {0, 0, 255};
    CapturedImage image{.width = 4, .height = 2, .rgb = {}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t* colour = y == 0 ? kRed : kBlue;
            image.rgb.insert(image.rgb.end(), colour, colour + 3);
        }
    return image;
}

TEST(ScreenshotWriterTest, WritesAPngThatReadsBackPixelForPixel) {
    const test::TempDir dir;
    const auto path = dir / "shot.png";
    ASSERT_TRUE(ScreenshotWriter::Write(TwoRows(), path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; after conversion to RGB24 each pixel is
    // three bytes in the order red, green, blue.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    EXPECT_EQ(rgb->w, 4);
    EXPECT_EQ(rgb->h, 2);
    const auto* top = static_cast<const Uint8*>(rgb->pixels);
    // The second row starts one pitch further on, not at byte 12, because SDL may pad its rows.
    const auto* bottom = top + rgb->pitch;
    EXPECT_EQ((std::array<int, 3>{top[0], top[1], top[2]}), (std::array<int, 3>{255, 0, 0}));
    // Bytes 9 to 11 are the last of the four pixels in the row (3 * 3 = 9), so the row's far end
    // is checked too.
    EXPECT_EQ((std::array<int, 3>{bottom[9], bottom[10], bottom[11]}),
              (std::array<int, 3>{0, 0, 255}));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(loaded);
}

TEST(ScreenshotWriterTest, APngThatDoesNotReachItsFileIsAFailure) {
    Log::SetQuiet(true);
    const test::TempDir dir;
    // On Linux /dev/full can be opened but refuses written data for lack of space, so that case
    // fails only once bytes are flushed; the missing folder fails already on opening.
    const struct {
        const char* name;
        std::string path;
        CapturedImage image;
    } cases[] = {
        {"full disk", "/dev/full", TwoRows()},
        {"missing folder", (dir / "no-such-folder" / "shot.png").string(), TwoRows()},
        {"nothing drawn", (dir / "empty.png").string(), CapturedImage{}},
    };
    for (const auto& c : cases) EXPECT_FALSE(ScreenshotWriter::Write(c.image, c.path)) << c.name;
    // The quiet setting is shared by the whole process, so it is taken back for the tests that
    // follow.
    Log::SetQuiet(false);
}

TEST(CapturedImageTest, TheSharedScreenshotIsNeverWrittenThroughALink) {
    test::TempDir dir;
    const std::filesystem::path victim = dir.Write("victim.txt", "not yours");
    std::filesystem::create_symlink(victim, dir / "share.png");
    CapturedImage image;
    image.width = image.height = 2;
    // 2 x 2 pixels of three bytes each make the 12 bytes.
    image.rgb.assign(12, 200);
    LogCapture log;
    EXPECT_FALSE(image.SavePng((dir / "share.png").string()));
    EXPECT_EQ(log.CountWarnings("symbolic link"), 1);
    EXPECT_EQ(TextOf(victim), "not yours");
    // The same image is written under a plain name, which shows that the link caused the refusal
    // and not the picture.
    EXPECT_TRUE(image.SavePng((dir / "own.png").string())) << "a new name is written";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "own.png"));
}

}  // namespace
}  // namespace skyrun
