// The cheaper way of drawing (opaque art unblended, 1:1 quads with nearest filtering, the
// background fill only where opaque art leaves it showing) gives the picture the reference way
// gives, every quad blended and filtered linearly: the arena and the main menu, frame by frame,
// pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/input/Screen.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/RenderSystem.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/LevelScene.h"
#include "support/AppFixture.h"
#include "game/arena/LevelFixture.h"

namespace skyrun::test {
namespace {

struct Difference {
    int largest = 0;   // the largest step of any channel
    long pixels = 0;   // pixels where some channel is more than a rounding step off
};

Difference Compare(const CapturedImage& a, const CapturedImage& b) {
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(a.Pixel(x, y)[c] - b.Pixel(x, y)[c]));
            d.largest = std::max(d.largest, worst);
            if (worst > 2) ++d.pixels;
        }
    return d;
}

// The frame the app is on, drawn the reference way and the cheap way.
void ExpectSameLook(App& app, const char* what) {
    RenderSystem& render = app.render();
    render.SetAlwaysBlend(true);
    render.Render();
    const CapturedImage reference = render.CaptureFrame(true);
    const RenderStats blended = render.stats();
    render.SetAlwaysBlend(false);
    render.Render();
    const CapturedImage cheap = render.CaptureFrame(true);
    const RenderStats stats = render.stats();
    ASSERT_FALSE(reference.empty());
    ASSERT_EQ(cheap.width, reference.width);
    ASSERT_EQ(cheap.height, reference.height);
    const Difference d = Compare(reference, cheap);
    EXPECT_LE(d.pixels, 0L) << what << ": pixels off by more than rounding";
    EXPECT_LE(d.largest, 2) << what;
    // Cheaper, not only the same: most pixels are no longer blended.
    EXPECT_LT(stats.pixelsBlended, 0.7 * blended.pixelsBlended) << what;
    EXPECT_LE(stats.pixelsWritten, blended.pixelsWritten) << what;
}

class CheapPixelsArenaTest : public LevelFixture {
protected:
    void SetUp() override {
        if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer";
    }
};

TEST_F(CheapPixelsArenaTest, TheArenaLooksTheSameAsWhenEveryQuadIsBlended) {
    ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
    Frames(90);
    ExpectSameLook(app, "arena at rest");
    input.TouchDown(0, kRight);
    Frames(150);  // the head has climbed: the camera sees above the paper
    ExpectSameLook(app, "arena, head high");
}

class CheapPixelsMenuTest : public AppFixture {
protected:
    void SetUp() override {
        if (!app.render().StartOffscreen(1280, 720)) GTEST_SKIP() << "no offscreen renderer";
        Screen::SetSize(1280, 720);
        MainMenuScene::Register();
    }
    PlatformFakes fakes;
};

TEST_F(CheapPixelsMenuTest, TheMenuLooksTheSameAsWhenEveryQuadIsBlended) {
    world().LoadSceneNow(MainMenuScene::kName);
    Frames(150);
    ExpectSameLook(app, "menu");
}

}  // namespace
}  // namespace skyrun::test
