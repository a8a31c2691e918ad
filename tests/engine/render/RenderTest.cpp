/*
 * Builds small scenes, renders them into an offscreen target and checks the pixels, draw
 * statistics and captured images that come back. A scene test places a camera and sprites through
 * the fixture and runs Frames before it reads PixelAt or CaptureFrame, so a change to a component
 * needs another Frames call to show. Quad ordering, the fitted view and headless rendering are
 * checked on FrameBuilder and RenderSystem directly, with no scene. For large, turned or tilted
 * sprites ExpectCoverage compares a capture with SeesSprite, which works out from geometry alone
 * where the sprite should appear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/ColorCurvesEffect.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace skyrun::test {
namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

class RenderTest : public OffscreenFixture {};

TEST_F(RenderTest, OffscreenFrameShowsTheBackgroundAndASpriteInTheMiddle) {
    MakeCamera();
    MakeSprite({0, 0, 0}, kRed);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(PixelAt(5, 5), Color::White()));
    EXPECT_GT(app.render().stats().drawCalls, 0);
}

// Records the game-view size Update reads.
class ScreenReader : public Component {
public:
    // One entry per Update, so the length of the list also shows that each frame updated the
    // component exactly once.
    std::vector<std::pair<int, int>> seen;
    void Update() override { seen.emplace_back(Screen::width(), Screen::height()); }
};

TEST_F(RenderTest, ScreenIsTheDrawnGameViewEvenInTheFrameOfAResize) {
    auto* reader = world().CreateObject("reader")->AddComponent<ScreenReader>();
    Frames(1);
    // A resize whose size differs from what is drawn: the render module keeps Screen on the
    // fitted game view, so Update never sees the raw size.
    input.Resize(640, 480);
    Frames(2);
    // One frame before the resize and two after it give three entries. The middle one belongs to
    // the frame that handles the resize, and 640x480 must not turn up even there.
    const std::pair<int, int> view{kWidth, kHeight};
    EXPECT_EQ(reader->seen, (std::vector<std::pair<int, int>>{view, view, view}));
}

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheDepth) {
    MakeCamera();
    MakeSprite({0, 0, 0}, kRed, 2);
    MakeSprite({0, 0, -2}, kBlue, 1);  // nearer, but a lower order
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(RenderTest, WithinOneSortingOrderTheNearerSpriteDrawsOnTop) {
    MakeCamera();
    MakeSprite({0, 0, -1}, kGreen);
    MakeSprite({0, 0, 3}, kBlue);  // farther, submitted later
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kGreen));
}

// Expected order of the sequence numbers: sorting order -3 puts 4 first; within order 0, depth 9
// (2) comes before depth 2 (1); the two keys with order 1 and depth 5 tie, so submission decides,
// 0 before 3. What is drawn later lands on top.
TEST(FrameBuilderTest, SortsBySortingOrderThenFarthestFirstThenSubmission) {
    FrameBuilder frame(nullptr, nullptr);
    frame.Begin({0, 0, 100, 100});
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const DrawKey keys[] = {{1, 5.0f, 0}, {0, 2.0f, 1}, {0, 9.0f, 2}, {1, 5.0f, 3}, {-3, 1.0f, 4}};
    for (const DrawKey& key : keys)
        frame.AddScreenQuad(corners, {}, {0, 0}, {1, 1}, Color::White(), key);
    frame.Sort();
    std::vector<std::uint32_t> order;
    for (const Quad& q : frame.quads()) order.push_back(q.key.sequence);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 2, 1, 0, 3}));
}

TEST_F(RenderTest, ManySpritesOfSeveralArtsBatchIntoFewDrawCalls) {
    SpriteCache::RegisterArt("test/circle",
                             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 8 8'>"
                             "<circle cx='4' cy='4' r='4' fill='#fff'/></svg>");
    MakeCamera();
    for (int i = 0; i < 200; ++i) {
        // Twenty columns by ten rows, all in view. Sprites 0 and 21 share sorting order 0 and
        // depth 0 but differ in art, so sorting interleaves squares and circles. If each art had
        // its own texture, the batch would break again and again.
        SpriteRenderer* s =
            MakeSprite({(i % 20) * 0.5f - 5.0f, (i / 20) * 0.5f - 2.5f, static_cast<float>(i % 7)},
                       kBlue, i % 3, {0.4f, 0.4f});
        if (i % 2) s->SetSprite("test/circle");
    }
    Frames(1);
    // Background clear plus one batch: the atlas holds both arts.
    EXPECT_LE(app.render().stats().drawCalls, 3);
    // An exact count: no sprite may be culled or split, and the background must not be counted as
    // a quad.
    EXPECT_EQ(app.render().stats().quads, 200);
}

TEST_F(RenderTest, ArtIsRasterisedOncePerSizeAndMissingArtDrawsAPlaceholderWithOneWarning) {
    MakeCamera();
    // Capturing starts before the unknown name is set, so a warning counts whether it comes from
    // SetSprite or from the first draw.
    LogCapture log;
    SpriteRenderer* missing = MakeSprite({0, 0, 0}, Color::White());
    missing->SetSprite("no/such-art");
    MakeSprite({2, 0, 0}, kRed);
    Frames(3);
    // A white tint on a white background would hide a sprite that drew nothing, so any other
    // colour here must come from the placeholder.
    EXPECT_FALSE(Near(PixelAt(kWidth / 2, kHeight / 2), Color::White()));
    int warnings = 0;
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("no/such-art") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Two after three frames: the placeholder and the red sprite's art are each made once and then
    // reused. Rasterising per frame would push the count higher.
    EXPECT_EQ(app.render().sprites().rasterCount(), 2);
}

TEST_F(RenderTest, NegativeScaleMirrorsTheSprite) {
    SpriteCache::RegisterArt("test/half",
                             "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>"
                             "<rect width='8' height='16' fill='#f00'/>"
                             "<rect x='8' width='8' height='16' fill='#00f'/></svg>");
    MakeCamera();
    SpriteRenderer* s = MakeSprite({0, 0, 0}, Color::White(), 0, {4, 4});
    s->SetSprite("test/half");
    Frames(1);
    const int cx = kWidth / 2, cy = kHeight / 2;
    // The sprite is 4 units wide, about 62 pixels at this distance, so 15 pixels left of the
    // centre falls in the middle of its left half, clear of both the colour seam and the outer
    // edge.
    EXPECT_TRUE(Near(PixelAt(cx - 15, cy), kRed));
    // A negative x scale also reverses the winding of the quad, so this fails too if back faces
    // are dropped.
    s->transform().SetLocalScale({-1, 1, 1});
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(cx - 15, cy), kBlue));
}

TEST_F(RenderTest, InvertCurvesTurnTheFrameIntoItsNegative) {
    Camera* camera = MakeCamera();
    MakeSprite({0, 0, 0}, kRed);
    // Added with its default curves, which must already invert each channel: red (1, 0, 0) becomes
    // cyan (0, 1, 1). The corner pixel shows that the background goes through the curves as well
    // as the sprites.
    auto* curves = camera->gameObject().AddComponent<ColorCurvesEffect>();
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), {0, 1, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(5, 5), Color::Black()));
    curves->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(RenderTest, ParticlesBurstFlyAndDieAfterTheirLifetime) {
    MakeCamera();
    GameObject* object = world().CreateObject("Burst");
    auto* particles = object->AddComponent<ParticleSystem>(ParticleDef{
        .burstCount = 12, .lifetime = 0.5f, .speed = 3.0f, .gravity = 9.8f, .startSize = 0.3f});
    // The burst is emitted inside Play itself, since all twelve particles are counted before any
    // frame has run.
    particles->Play();
    EXPECT_EQ(particles->particleCount(), 12);
    Frames(10);
    EXPECT_EQ(particles->particleCount(), 12);
    // With a step of 1/60 s, ten frames carry a particle 3 * 0.167 = 0.5 units, and gravity can
    // take back at most about 0.14 of that, so even one thrown straight against it ends beyond
    // 0.3.
    EXPECT_GT(glm::length(particles->particles()[0].position), 0.3f);
    EXPECT_GT(app.render().stats().quads, 0);
    // Forty frames in all must outlast the 0.5 s lifetime while the first ten must not, which
    // holds for steps from 0.0125 to 0.05 s. Keep that in mind when changing the lifetime or the
    // frame step.
    Frames(30);
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(RenderTest, CaptureWritesAPngOfTheGameView) {
    MakeCamera();
    MakeSprite({0, 0, 0}, kRed);
    Frames(1);
    const auto path = std::filesystem::temp_directory_path() / "skyrun-capture-test.png";
    // A file left by an earlier run would otherwise satisfy the size check even if nothing was
    // written now.
    std::filesystem::remove(path);
    const CapturedImage image = app.render().CaptureFrame();
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    ASSERT_TRUE(image.SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

// Whether the camera sees the sprite through a game-view point: the pixel's ray meets the
// sprite's plane inside its rect, between the near and far planes.
bool SeesSprite(const Camera& camera, const SpriteRenderer& sprite, Vec2 screen) {
    const Ray ray = camera.ScreenPointToRay(screen);
    const Transform& t = sprite.transform();
    const Vec3 normal = t.forward();
    // Cosine between ray and plane normal. Near zero the ray runs along the plane and the division
    // below would blow up, so a sprite seen edge-on counts as not visible. The sign doesn't
    // matter, as it cancels in the division and both faces count.
    const float facing = glm::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    const float distance = glm::dot(t.position() - ray.origin, normal) / facing;
    const Vec3 hit = ray.GetPoint(distance);
    // The near and far planes are measured along the camera's forward axis, not along the ray. A
    // ray through a corner of the view travels farther than its depth, so comparing `distance`
    // would clip at the wrong place.
    const float depth = glm::dot(hit - ray.origin, camera.transform().forward());
    if (distance <= 0 || depth < camera.nearClipPlane || depth > camera.farClipPlane) return false;
    // In the sprite's own space rotation and scale are undone, so the test becomes a comparison
    // with half the size on each axis.
    const Vec3 local = t.InverseTransformPoint(hit);
    return std::fabs(local.x) <= sprite.size.x * 0.5f && std::fabs(local.y) <= sprite.size.y * 0.5f;
}

// Pixels clearly inside the sprite (every neighbour too) are red, clearly outside are not.
void ExpectCoverage(const Camera& camera, const SpriteRenderer& sprite, const CapturedImage& image,
                    const std::string& what) {
    // Rays take y upwards from the bottom, while image rows run down from the top, hence the flip:
    // y = 0 reads row 179 of a 180-row image.
    auto pixelAt = [&image](int x, int y) {
        const std::uint8_t* p = image.Pixel(x, image.height - 1 - y);
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    int wrong = 0, inside = 0;
    // Every third pixel both ways keeps the cost down: a 320x180 image gives 107 * 60 = 6420
    // samples of five rays each.
    for (int y = 0; y < image.height; y += 3)
        for (int x = 0; x < image.width; x += 3) {
            int seen = 0;
            for (Vec2 d : {Vec2(0, 0), Vec2(-1.5f, -1.5f), Vec2(1.5f, -1.5f), Vec2(1.5f, 1.5f),
                           Vec2(-1.5f, 1.5f)})
                seen += SeesSprite(camera, sprite, Vec2(x + 0.5f, y + 0.5f) + d);
            // The five probes are the pixel's centre and four points 1.5 pixels off diagonally. A
            // centre one pixel inside the left edge scores 3, as both left probes miss; there the
            // rasteriser's rounding may go either way, so the pixel isn't judged.
            if (seen != 0 && seen != 5) continue;  // on the edge
            inside += seen == 5;
            const bool red = Near(pixelAt(x, y), kRed);
            // The increment sits behind the mismatch test, so every wrong pixel is counted, but
            // only the first three print a message.
            if (red != (seen == 5) && ++wrong <= 3)
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") should "
                              << (seen ? "" : "not ") << "show the sprite";
        }
    EXPECT_EQ(wrong, 0) << what << " (" << inside << " samples inside)";
}

// One sprite is moved through all the cases, so each must set size, position and rotation or it
// inherits them from the case before. The 80 degree tilt swings a half height of 15 units about
// 14.8 in depth, from z = -20.8 to 8.8, which forces clipping at the near plane.
TEST_F(RenderTest, LargeSpritesReachingOffScreenCoverEveryPixelTheyOverlap) {
    const struct {
        const char* what;
        Vec3 position;
        Vec2 size;
        Vec3 euler;
    } cases[] = {
        {"screen-filling", {0, 0, 0}, {40, 40}, {0, 0, 0}},
        {"off the top right corner", {12, 6, 0}, {20, 20}, {0, 0, 0}},
        {"off the left edge", {-14, 0, 0}, {20, 4}, {0, 0, 0}},
        {"huge", {0, 0, 0}, {2000, 2000}, {0, 0, 0}},
        {"turned", {3, -2, 0}, {30, 30}, {0, 0, 37}},
        {"just past the near plane", {0.2f, 0.1f, -9.5f}, {3, 3}, {0, 0, 0}},
        {"tilted through the near plane", {0, -2, -6}, {6, 30}, {80, 0, 0}},
        {"leaning away sideways", {2, 0, 5}, {60, 6}, {0, 70, 0}},
    };
    Camera* camera = MakeCamera();
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, kRed);
    for (const auto& c : cases) {
        sprite->size = c.size;
        sprite->transform().SetPosition(c.position);
        sprite->transform().SetRotation(Euler(c.euler.x, c.euler.y, c.euler.z));
        Frames(1);
        const CapturedImage image = app.render().CaptureFrame();
        // With no pixels to sample, ExpectCoverage would find nothing wrong and pass, so an empty
        // capture has to stop the test here.
        ASSERT_FALSE(image.empty());
        ExpectCoverage(*camera, *sprite, image, c.what);
    }
}

// At full window sizes a quad over the whole view makes triangles big enough for SDL's software
// rasteriser to read outside the texture (it crashed on the menu's paper backdrop); each must
// draw whole, on every pixel it covers.
TEST_F(RenderTest, SpritesLargerThanAFullSizeTargetDrawWholeOffscreen) {
    const struct {
        const char* what;
        int width;
        Vec3 euler;
    } cases[] = {
        {"backdrop at 1280x720", 1280, {0, 0, 0}},
        {"backdrop a little turned at 1280x720", 1280, {0, 0, 0.01f}},
        {"backdrop turned at 1920x1080", 1920, {0, 0, 4}},
        {"backdrop tilted at 1920x1080", 1920, {12, 0, 0}},
    };
    // The menu's far paper seen from where its camera starts.
    Camera* camera = MakeCamera({1.0f, 1.5f, -6.0f}, 55.0f);
    SpriteRenderer* backdrop = MakeSprite({5.0f, 3.0f, 30.0f}, kRed, -10, {74.0f, 41.6f});
    for (const auto& c : cases) {
        // Multiplying before dividing keeps the 16:9 height exact in integers: 1280 * 9 / 16 = 720
        // and 1920 * 9 / 16 = 1080. The view then fills the target and leaves no bars.
        ASSERT_TRUE(app.render().StartOffscreen(c.width, c.width * 9 / 16));
        backdrop->transform().SetRotation(Euler(c.euler.x, c.euler.y, c.euler.z));
        Frames(1);
        const CapturedImage image = app.render().CaptureFrame();
        ASSERT_EQ(image.width, c.width);
        ExpectCoverage(*camera, *backdrop, image, c.what);
    }
}

// Panels as wide as a 1920x1080 screen: the software renderer is given them in pieces, since
// it drops (or reads past the texture of) triangles that large.
TEST_F(RenderTest, PanelsAsLargeAsAFullHdScreenAreDrawnWhole) {
    ASSERT_TRUE(app.render().StartOffscreen(1920, 1080));
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, kRed, 0, {20.0f, 10.0f});
    for (const float turn : {0.0f, 4.0f}) {
        sprite->transform().SetRotation(Euler(0, 0, turn));
        Frames(1);
        const CapturedImage image = app.render().CaptureFrame();
        ASSERT_EQ(image.width, 1920);
        int missing = 0;
        // The middle of the panel, well inside its edges even when turned.
        for (int y = 300; y < 780; y += 8)
            for (int x = 360; x < 1560; x += 8) {
                // No row flip is needed: rows 300 to 779 lie evenly about the middle of 1080. The
                // grid is 60 rows by 150 columns, so 9000 samples, and one hole in the panel is
                // enough to fail.
                const std::uint8_t* p = image.Pixel(x, y);
                missing += !(p[0] > 200 && p[1] < 60 && p[2] < 60);
            }
        EXPECT_EQ(missing, 0) << "turned " << turn;
    }
}

TEST_F(RenderTest, SpritesReachingPastAPillarboxedViewLeaveTheBarsInTheBackgroundColour) {
    ASSERT_TRUE(app.render().StartOffscreen(400, 180));  // a 320-wide view, 40-pixel bars
    const Color paper = Color::FromHex("#F6F1E4");
    MakeCamera()->backgroundColor = paper;
    MakeSprite({0, 0, 0}, kRed, 0, {60, 60});
    Frames(1);
    // Passing true captures the whole target including the bars, 400 pixels wide here, where the
    // view alone would be 320.
    const CapturedImage image = app.render().CaptureFrame(true);
    ASSERT_EQ(image.width, 400);
    auto pixel = [&image](int x, int y) {
        const std::uint8_t* p = image.Pixel(x, y);
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    // The view covers columns 40 to 359. The probes sit one or two pixels to either side of its
    // borders, and the first, middle and last rows show that the bars hold over the full height.
    for (int y : {0, 90, 179}) {
        EXPECT_TRUE(Near(pixel(37, y), paper)) << "left bar, row " << y;
        EXPECT_TRUE(Near(pixel(362, y), paper)) << "right bar, row " << y;
        EXPECT_TRUE(Near(pixel(41, y), kRed)) << "view's left column, row " << y;
        EXPECT_TRUE(Near(pixel(358, y), kRed)) << "view's right column, row " << y;
    }
}

// The view is the largest 16:9 rectangle, centred. For 1000x1000 the height 562.5 rounds to 563
// and the offset (1000 - 563) / 2 = 218.5 drops to 218; for 2560x1080 the width is 1920, leaving
// (2560 - 1920) / 2 = 320 on each side.
TEST(RenderSystemTest, GameViewIsLetterboxedOrPillarboxedToSixteenByNine) {
    const struct {
        int w, h;
        Rect view;
    } cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1000, 1000, {0, 218, 1000, 563}},
        {2560, 1080, {320, 0, 1920, 1080}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenderSystem::FitGameView(c.w, c.h), c.view) << c.w << "x" << c.h;
}

// A RenderSystem that was never started has nothing to draw to. Render must still be callable, and
// a capture must come back empty instead of failing.
TEST(RenderSystemTest, HeadlessRenderDrawsNothingAndCapturesNothing) {
    RenderSystem render;
    render.Render();
    EXPECT_EQ(render.backend(), RenderBackend::Headless);
    EXPECT_TRUE(render.CaptureFrame().empty());
}

// Moves its object to the latest touch, to show input reaches the picture without delay.
class FollowTouch : public Component {
public:
    // Stays -1 until a touch has begun, a value no frame count takes.
    long movedInFrame = -1;
    void Update() override {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            // The third coordinate is the distance from the camera. Ten units reach the plane z =
            // 0 where the sprite lies, so it keeps its size and ends up under the touch. A main
            // camera must exist.
            const Vec3 world =
                Camera::main()->ScreenToWorldPoint({touch.position.x, touch.position.y, 10});
            transform().SetPosition(world);
            movedInFrame = Time::frameCount();
        }
    }
};

TEST_F(RenderTest, TouchBeganInAFrameIsDrawnInThatSameFrame) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite({0, 0, 0}, kRed, 0, {0.5f, 0.5f});
    auto* follower = sprite->gameObject().AddComponent<FollowTouch>();
    Frames(2);
    const Vec2 target{60, 40};
    // Checked before the touch, so that red at this pixel later can come only from the move.
    EXPECT_FALSE(Near(PixelAt(60, 40), kRed));
    input.TouchDown(0, target);
    Frames(1);
    // The touch is queued before the frame, so input, Update and drawing must follow in that order
    // within it. Drawing before Update would show the sprite at its old place.
    EXPECT_EQ(follower->movedInFrame, Time::frameCount());
    EXPECT_TRUE(Near(PixelAt(60, 40), kRed));
}

}  // namespace
}  // namespace skyrun::test
