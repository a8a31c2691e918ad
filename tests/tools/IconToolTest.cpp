// The icon tool stacks art layers into the desktop icon of every hicolor size.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/TempDir.h"
#include "support/ToolRun.h"

namespace skyrun::test {
namespace {

namespace fs = std::filesystem;

// Keeps the exit code alone; what the tool prints is dropped.
int RunIconTool(const std::vector<std::string>& arguments) {
    return RunTool(fs::path(SKYRUN_BINARY).parent_path() / "skyrun_icon", arguments).code;
}

// A square back layer with a transparent margin, and a dot drawn over its centre.
constexpr const char* kBack =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)"
    R"(<rect x="16" y="16" width="32" height="32" fill="#0000FF"/></svg>)";
// Shares the back layer's 64 by 64 view box. The dot spans 24 to 40 and the square 16 to 48, so
// blue still shows around the red.
constexpr const char* kFront =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)"
    R"(<circle cx="32" cy="32" r="8" fill="#FF0000"/></svg>)";

// The colour of one pixel as 0xAARRGGBB.
Uint32 PixelAt(SDL_Surface* image, int x, int y) {
    // Converted first, so a PNG loaded in another pixel format can still be read as 32-bit words.
    // The pitch counts bytes, hence the division by 4 to step by rows. The converted copy is freed
    // here; the caller still owns its image.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    const Uint32 pixel = static_cast<Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
    SDL_FreeSurface(argb);
    return pixel;
}

TEST(IconTool, StacksTheLayersInOrderAtEverySize) {
    TempDir dir;
    const fs::path back = dir.Write("back.svg", kBack);
    const fs::path front = dir.Write("front.svg", kFront);
    const fs::path theme = dir / "hicolor";
    ASSERT_EQ(RunIconTool({theme.string(), "app.id", back.string(), front.string()}), 0);
    std::stringstream scalable;
    scalable << std::ifstream(theme / "scalable" / "apps" / "app.id.svg").rdbuf();
    const std::string svg = scalable.str();
    // SVG paints in document order, so the back layer's shape has to come first to end up
    // underneath.
    EXPECT_LT(svg.find("<rect"), svg.find("<circle")) << svg;
    // The first and the last closing tag are the same one when the layers share a single svg
    // element.
    EXPECT_EQ(svg.find("</svg>"), svg.rfind("</svg>")) << "one document: " << svg;

    for (int size : {16, 48, 512}) {
        const std::string pixels = std::to_string(size);
        const fs::path png = theme / (pixels + "x" + pixels) / "apps" / "app.id.png";
        SDL_Surface* image = IMG_Load(png.string().c_str());
        ASSERT_NE(image, nullptr) << png;
        EXPECT_EQ(image->w, size);
        EXPECT_EQ(image->h, size);
        // The top byte is alpha. The corner lies outside the square, which starts a quarter of the
        // way in.
        EXPECT_EQ(PixelAt(image, 0, 0) >> 24, 0u) << "the margin stays transparent";
        EXPECT_EQ(PixelAt(image, size / 2, size / 2), 0xFFFF0000u) << "the front layer on top";
        // 5/16 of the width is 20 in the view box: inside the square, left of the dot. At size 16
        // that is pixel 5, where the dot begins at 6.
        EXPECT_EQ(PixelAt(image, size * 5 / 16, size / 2), 0xFF0000FFu) << "the back layer";
        SDL_FreeSurface(image);
    }
}

TEST(IconTool, RefusesLayersThatDoNotLineUpAndBadUsage) {
    TempDir dir;
    const fs::path back = dir.Write("back.svg", kBack);
    const fs::path wide = dir.Write(
        "wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 64"></svg>)");
    const fs::path text = dir.Write("notes.svg", "not an image");
    const std::string theme = (dir / "hicolor").string();
    EXPECT_EQ(RunIconTool({theme, "app.id", back.string(), wide.string()}), 1);
    EXPECT_EQ(RunIconTool({theme, "app.id", text.string()}), 1);
    EXPECT_EQ(RunIconTool({theme, "app.id", (dir / "absent.svg").string()}), 1);
    // The three failing runs above share this theme folder, so one look covers them all.
    EXPECT_FALSE(fs::exists(dir / "hicolor" / "16x16")) << "nothing is drawn from bad layers";
    EXPECT_EQ(RunIconTool({"only-a-folder"}), 2);
}

}  // namespace
}  // namespace skyrun::test
