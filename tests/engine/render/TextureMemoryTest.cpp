// What the renderer keeps in texture memory: how images are packed, which raster sizes art gets,
// and when the pages are given back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/scene/SceneManager.h"

namespace skyrun::test {
namespace {

// Reaches the atlas behind the sprite cache. It is the same one BeginFrame starts over, so images
// added by hand count towards the same budget as rasterised art.
class TextureMemoryTest : public OffscreenFixture {
protected:
    TextureAtlas& atlas() { return app.render().sprites().atlas(); }

    // A solid image of one colour.
    TextureRegion AddImage(int w, int h, Uint32 argb) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        const TextureRegion region = atlas().Add(surface);
        // The surface stays the caller's and is gone once this returns, so the region must not
        // depend on it.
        SDL_FreeSurface(surface);
        return region;
    }
};

// Texel box of an image without its border; x1 and y1 are exclusive, so x1 - x0 is the width.
struct PixelRect {
    int page, x0, y0, x1, y1;
};

// Texture coordinates are fractions of the page, and pages differ in size, so the page is asked
// for its own. Rounding matters: 1/702 scaled back may come out as 0.99999, which a plain cast
// would turn into 0.
PixelRect InPixels(const TextureRegion& r, SDL_Texture* page) {
    int w = 0, h = 0;
    SDL_QueryTexture(page, nullptr, nullptr, &w, &h);
    return {r.page, static_cast<int>(std::lround(r.uvMin.x * w)),
            static_cast<int>(std::lround(r.uvMin.y * h)),
            static_cast<int>(std::lround(r.uvMax.x * w)),
            static_cast<int>(std::lround(r.uvMax.y * h))};
}

TEST_F(TextureMemoryTest, ImagesArePackedApartAndBigOnesGetAPageSizedToThem) {
    // A fixed seed gives the same sizes on every run, so a failure can be repeated. Widths run
    // from 4 to 123 and heights from 4 to 93.
    std::mt19937 random(7);
    std::vector<PixelRect> placed;
    std::size_t sharedPages = 0;
    for (int i = 0; i < 120; ++i) {
        const int w = 4 + static_cast<int>(random() % 120), h = 4 + static_cast<int>(random() % 90);
        const TextureRegion region = AddImage(w, h, 0xFF000000u | random());
        ASSERT_GE(region.page, 0);
        EXPECT_EQ(region.pixelWidth, w);
        EXPECT_EQ(region.pixelHeight, h);
        const PixelRect r = InPixels(region, atlas().Texture(region.page));
        EXPECT_EQ(r.x1 - r.x0, w);
        EXPECT_EQ(r.y1 - r.y0, h);
        // A texel of border on every side, shared with no other image.
        for (const PixelRect& other : placed)
            if (other.page == r.page) {
                // Each box is grown by its border before comparing, so at least two texels
                // separate neighbours: after an image ending at x1 = 10, texels 10 and 11 are the
                // two borders and the next image starts at 12 or later.
                EXPECT_TRUE(r.x0 - 1 >= other.x1 + 1 || other.x0 - 1 >= r.x1 + 1 ||
                            r.y0 - 1 >= other.y1 + 1 || other.y0 - 1 >= r.y1 + 1)
                    << "image " << i << " overlaps one placed before it";
            }
        EXPECT_GE(r.x0, 1);
        EXPECT_GE(r.y0, 1);
        EXPECT_LE(r.x1, TextureAtlas::kPageSize - 1);
        EXPECT_LE(r.y1, TextureAtlas::kPageSize - 1);
        placed.push_back(r);
        sharedPages = static_cast<std::size_t>(atlas().pageCount());
    }
    const std::size_t pageBytes = TextureAtlas::kPageSize * TextureAtlas::kPageSize * 4u;
    // Holds only if all pages so far have the standard size, so none of the small images may have
    // been given a page of its own.
    EXPECT_EQ(atlas().bytes(), sharedPages * pageBytes);
    // Images worth about one and a half pages: well packed, they fill few.
    EXPECT_LE(sharedPages, 3u);

    const TextureRegion big = AddImage(700, 300, 0xFF112233u);
    ASSERT_GE(big.page, 0);
    int w = 0, h = 0;
    SDL_QueryTexture(atlas().Texture(big.page), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 702);
    EXPECT_EQ(h, 302);
    // The big image's page adds its size plus a border texel on each side: 702 * 302 * 4 = 848016
    // bytes.
    EXPECT_EQ(atlas().bytes(), sharedPages * pageBytes + 702u * 302u * 4u);
}

// Each image's border repeats its edge, so an opaque tile drawn magnified stays opaque to its
// edge and two tiles side by side leave no seam.
TEST_F(TextureMemoryTest, AnImagesBorderRepeatsItsEdge) {
    // Its different colour would show up in the texels read below if the tile's border were taken
    // from the neighbour.
    AddImage(9, 5, 0xFF3366CCu);  // a neighbour on the same shelf
    const TextureRegion tile = AddImage(6, 4, 0xFFD8343Bu);
    ASSERT_GE(tile.page, 0);
    SDL_Texture* page = atlas().Texture(tile.page);
    const PixelRect r = InPixels(tile, page);
    SDL_Renderer* renderer = app.render().sdlRenderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The image with its border, texel for texel at the top left.
    const SDL_Rect source{r.x0 - 1, r.y0 - 1, 8, 6};
    const SDL_Rect target{0, 0, 8, 6};
    // Blending over the black clear makes transparency visible: a half-transparent border texel
    // would come out darker than the tile and fail the comparison. Source and target are both 8x6,
    // so no scaling mixes neighbouring texels.
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, page, &source, &target);
    std::vector<Uint32> read(8 * 6);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &target, SDL_PIXELFORMAT_ARGB8888, read.data(), 8 * 4),
              0);
    for (int i = 0; i < 8 * 6; ++i)
        EXPECT_EQ(read[static_cast<std::size_t>(i)] & 0xFFFFFFu, 0xD8343Bu)
            << "texel " << i % 8 << ", " << i / 8;
}

// Each size is about 1.41 times the one before, rounded: 16, 23, 32, 45 and so on to 1024, and a
// request takes the first that is large enough. 182 just misses 181 and gets 256. Zero, negative
// and NaN requests must end at 16 and infinity at 1024, as converting NaN or infinity to an
// integer is undefined.
TEST(SpriteCacheTest, RasterSizesClimbInHalfOctavesUpToTheLargest) {
    const struct {
        float pixels;
        int bucket;
    } cases[] = {{0, 16},      {16, 16},
                 {16.5f, 23},  {100, 128},
                 {182, 256},   {725, 1024},
                 {5000, 1024}, {std::numeric_limits<float>::infinity(), 1024},
                 {-3, 16},     {std::numeric_limits<float>::quiet_NaN(), 16}};
    for (const auto& c : cases) EXPECT_EQ(SpriteCache::Bucket(c.pixels), c.bucket) << c.pixels;
}

TEST_F(TextureMemoryTest, ARasterServesItsArtDrawnDownToHalfItsSize) {
    SpriteCache& sprites = app.render().sprites();
    const TextureRegion first = sprites.Get("test/square", 100);  // rasterised at 128
    EXPECT_EQ(first.pixelWidth, 128);
    // A raster serves requests whose own bucket is at least half its size. 50 falls in bucket 64,
    // half of 128, so the 128 raster still does; 40 falls in bucket 45 and needs a new one. At the
    // end 60 is served by 128 although 181 exists too, so the smallest raster that fits wins.
    const struct {
        float pixels;
        int rasters;  // after this draw
        int width;
    } draws[] = {{120, 1, 128}, {64, 1, 128},  {50, 1, 128}, {40, 2, 45},
                 {100, 2, 128}, {130, 3, 181}, {60, 3, 128}};
    for (const auto& d : draws) {
        const TextureRegion region = sprites.Get("test/square", d.pixels);
        EXPECT_EQ(sprites.rasterCount(), d.rasters) << d.pixels;
        EXPECT_EQ(region.pixelWidth, d.width) << d.pixels;
    }
}

TEST_F(TextureMemoryTest, ArtOutOfSightIsNotRasterised) {
    MakeCamera();
    MakeSprite({0, 0, 0}, Color::White());
    Frames(1);
    const struct {
        const char* what;
        Vec3 position;
        int rasters;
    } cases[] = {
        {"far to the right", {40, 0, 0}, 0},
        {"below", {0, -30, 0}, 0},
        {"behind the camera", {0, 0, -20}, 0},
        {"reaching in from the left", {-9, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        // Each case registers art under its own name, so no raster from an earlier case can serve
        // it and the difference in the count belongs to this case alone.
        SpriteCache::RegisterArt(std::string("test/") + c.what, kSquareSvg);
        GameObject* object = world().CreateObject(c.what);
        object->transform().SetPosition(c.position);
        object->AddComponent<SpriteRenderer>(
            SpriteDef{.sprite = std::string("test/") + c.what, .size = {6, 6}});
        const int before = app.render().sprites().rasterCount();
        Frames(1);
        EXPECT_EQ(app.render().sprites().rasterCount() - before, c.rasters) << c.what;
    }
}

TEST_F(TextureMemoryTest, AFrameFullOfNewArtDrawsSomeOfItSoftAndAllOfItSharpSoonAfter) {
    ASSERT_TRUE(app.render().StartOffscreen(1280, 720));
    MakeCamera();
    // Six squares some 450 pixels large: rasters of 512 (a quarter megapixel each) at full size,
    // of 362 while the frame's share is spent.
    std::vector<std::string> arts;
    for (int i = 0; i < 6; ++i) {
        arts.push_back("test/big " + std::to_string(i));
        SpriteCache::RegisterArt(arts.back(), kSquareSvg);
        // The centres run from -12 to 12 and each square reaches 3.6 units to either side, so even
        // the outer two are partly in view and none is skipped as out of sight.
        MakeSprite({-12.0f + i * 4.8f, 0, 0}, Color::White(), 0, {7.2f, 7.2f})
            ->SetSprite(arts.back());
    }
    SpriteCache& cache = app.render().sprites();
    const int before = cache.rasterCount();
    // Adds up to ten rasters: six of 512 and the four soft ones of 362 that stood in for a while.
    // The fourth frame must add none, as everything is sharp by then.
    const int rastersAfter[] = {6, 8, 10, 10};  // 2 sharp and 4 soft, then 2 sharp a frame
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        EXPECT_EQ(cache.rasterCount() - before, rastersAfter[frame]) << "frame " << frame;
    }
    for (const std::string& art : arts) EXPECT_EQ(cache.Get(art, 450).pixelWidth, 512) << art;
    EXPECT_EQ(cache.rasterCount() - before, 10);
}

TEST_F(TextureMemoryTest, AtlasStartsOverOnlyBetweenFramesAndNotOverAndOverWhenOneFrameNeedsMore) {
    SpriteCache& sprites = app.render().sprites();
    sprites.BeginFrame(true);
    const unsigned generation = atlas().generation();
    sprites.Get("test/square", 300);
    sprites.BeginFrame(false);
    EXPECT_EQ(atlas().generation(), generation) << "within budget, nothing to drop";
    while (!atlas().overBudget()) AddImage(1000, 1000, 0xFFFFFFFFu);
    // These 299 calls must leave the atlas alone though it is over budget; the next one starts it
    // over. Without the wait, a scene that needs more than the budget would rasterise all its art
    // again every frame.
    for (int frame = 1; frame < 300; ++frame) sprites.BeginFrame(false);
    EXPECT_EQ(atlas().generation(), generation) << "over budget, but it started over just now";
    sprites.BeginFrame(false);
    EXPECT_EQ(atlas().generation(), generation + 1);
    EXPECT_EQ(atlas().bytes(), 0u);
    sprites.BeginFrame(true);
    EXPECT_EQ(atlas().generation(), generation + 2) << "a new scene always starts over";
}

TEST_F(TextureMemoryTest, ANewScenesFirstFrameGivesBackTheTexturesOfTheSceneGone) {
    // A camera ten units back looking at one red square of `size` units.
    auto scene = [](float size) {
        // The size is captured by value because the inner function runs later, when the scene is
        // loaded, and the outer parameter is gone by then.
        return [size](World& w) {
            GameObject* camera = w.CreateObject("Main Camera");
            camera->transform().SetPosition({0, 0, -10});
            camera->AddComponent<Camera>();
            w.CreateObject("Square")->AddComponent<SpriteRenderer>(
                SpriteDef{.sprite = "test/square", .size = {size, size}, .color = {1, 0, 0, 1}});
        };
    };
    SceneManager::Register("Big Art", scene(12.0f));
    SceneManager::Register("Small Art", scene(0.5f));
    ASSERT_TRUE(app.render().StartOffscreen(1280, 720));
    world().LoadSceneNow("Big Art");
    Frames(2);
    const std::size_t bigBytes = app.render().textureBytes();
    const int rasters = app.render().sprites().rasterCount();
    world().LoadSceneNow("Small Art");
    Frames(2);
    EXPECT_LT(app.render().textureBytes(), bigBytes);
    // The small square needs one raster of its own, while the big scene's texture is dropped
    // rather than kept beside it, which is why the byte count above falls.
    EXPECT_EQ(app.render().sprites().rasterCount(), rasters + 1);
    world().LoadSceneNow("Big Art");
    Frames(1);
    // Equal, not merely close: anything left over from the small scene would make the total larger
    // than the first time.
    EXPECT_EQ(app.render().textureBytes(), bigBytes) << "drawn again as before";
    EXPECT_TRUE(Near(PixelAt(640, 360), Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace skyrun::test
