// Opaque art is found when it is packed and drawn without blending, the camera's fill only where
// it shows; what is not opaque, or is drawn see-through, still blends. The frame's pixel counts
// say which way each pixel went.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/TextureAtlas.h"

namespace skyrun::test {
namespace {

constexpr double kViewPixels = OffscreenFixture::kWidth * OffscreenFixture::kHeight;

class OpaqueDrawTest : public OffscreenFixture {
protected:
    // A sprite wider and taller than the view at the camera's distance.
    SpriteRenderer* FullViewSprite(Color color) {
        return MakeSprite({0, 0, 0}, color, 0, {40, 40});
    }
};

struct ImageCase {
    const char* what;
    Uint32 fill;
    Uint32 oneTexel;
    bool opaque;
};

TEST_F(OpaqueDrawTest, AnImageIsOpaqueOnlyWhenNoTexelIsTransparent) {
    const std::vector<ImageCase> cases = {
        {"solid", 0xFF336699u, 0xFF336699u, true},
        {"one clear texel", 0xFF336699u, 0x00000000u, false},
        {"one half-clear texel", 0xFF336699u, 0x80336699u, false},
        {"all half-clear", 0x80336699u, 0x80336699u, false},
    };
    for (const ImageCase& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, c.fill);
        const SDL_Rect corner{7, 7, 1, 1};
        SDL_FillRect(surface, &corner, c.oneTexel);
        const TextureRegion region = app.render().sprites().atlas().Add(surface);
        SDL_FreeSurface(surface);
        EXPECT_EQ(region.opaque, c.opaque) << c.what;
    }
}

TEST_F(OpaqueDrawTest, OpaqueArtOverTheWholeViewIsDrawnUnblendedAndHidesTheFill) {
    MakeCamera();  // white background
    FullViewSprite(Color{1, 0, 0, 1});
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(3, 3), Color{1, 0, 0, 1}));
    const RenderStats& stats = app.render().stats();
    EXPECT_DOUBLE_EQ(stats.pixelsBlended, 0.0);
    // The sprite's pixels alone: no fill went under it.
    EXPECT_NEAR(stats.pixelsWritten, kViewPixels, 1.0);
}

TEST_F(OpaqueDrawTest, OpaqueArtDrawnSeeThroughStillBlendsWithWhatIsUnder) {
    MakeCamera();
    FullViewSprite(Color{1, 0, 0, 0.5f});
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), Color{1, 0.5f, 0.5f, 1}));
    const RenderStats& stats = app.render().stats();
    EXPECT_NEAR(stats.pixelsBlended, kViewPixels, 1.0);
    EXPECT_NEAR(stats.pixelsWritten, 2 * kViewPixels, 1.0) << "the fill and the sprite";
}

TEST_F(OpaqueDrawTest, TheFillOnlyCoversTheRowsOpaqueArtLeavesShowing) {
    MakeCamera({0, 0, -10});
    // Covers the view's lower part: from below its bottom edge up to a little above the middle.
    MakeSprite({0, -10.5f, 0}, Color{0, 0, 1, 1}, 0, {40, 22});
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight - 3), Color::White())) << "the fill above";
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, 3), Color{0, 0, 1, 1}));
    const RenderStats& stats = app.render().stats();
    EXPECT_GT(stats.pixelsWritten, kViewPixels);
    EXPECT_LT(stats.pixelsWritten, 1.6 * kViewPixels);
    EXPECT_DOUBLE_EQ(stats.pixelsBlended, 0.0);
}

}  // namespace
}  // namespace skyrun::test
