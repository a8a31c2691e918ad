/*
 * Plays one animation clip on a sprite, a UI image and a UI text at the same time, and checks both
 * the component values and the pixels drawn. The clip fades its target and swaps its art, and it
 * finds the target by the child name "Face". Each visual therefore gets its own animated root with
 * such a child. Frames moves the clip on by 1/60 s a step, and two moments are sampled, one on
 * each side of the swap.
 */
#include <gtest/gtest.h>

#include <string>

#include "../render/OffscreenFixture.h"
#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyrun::test {
namespace {

// Art of one flat colour, so that a single pixel read inside the square tells which art is drawn
// and how far it has faded.
std::string SquareArt(const char* fill) {
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>") +
           "<rect width='16' height='16' fill='" + fill + "'/></svg>";
}

// Fades the "Face" child out over a second and swaps its art from red to blue half way.
constexpr const char* kFadeAndSwap = R"({
  "states": [{"name": "Fade", "clip": "fade"}],
  "clips": {"fade": {"length": 1, "tracks": [
    {"path": "Face", "property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
    {"path": "Face", "property": "sprite", "keys": [{"time": 0, "value": "test/red"}, {"time": 0.5, "value": "test/blue"}]}
  ]}}})";

class AnimatedVisualTest : public OffscreenFixture {
protected:
    void SetUp() override {
        SpriteCache::RegisterArt("test/red", SquareArt("#FF0000"));
        SpriteCache::RegisterArt("test/blue", SquareArt("#0000FF"));
        MakeCamera();
    }
    // An animated root with a "Face" child under `parent`.
    GameObject* MakeFace(Transform* parent) {
        GameObject* root = world().CreateObject("Animated", parent);
        // The name must match the "path" of the tracks, or the clip would find nothing to animate.
        GameObject* face = world().CreateObject("Face", &root->transform());
        // The caller adds the visual after this, so the tracks have to reach a component that did
        // not exist when the controller was set.
        root->AddComponent<Animator>()->SetController(ControllerFrom(kFadeAndSwap));
        return face;
    }
};

TEST_F(AnimatedVisualTest, AlphaAndSpriteTracksReachSpriteRenderersAndImages) {
    GameObject* spriteFace = MakeFace(nullptr);
    spriteFace->transform().SetPosition({-2, 0, 0});
    auto* sprite = spriteFace->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "test/red"});

    GameObject* canvas = MakeCanvas();
    GameObject* imageFace = MakeFace(&canvas->transform());
    auto* rect = imageFace->AddComponent<RectTransform>();
    rect->SetSizeDelta({300, 300});
    rect->SetAnchoredPosition({600, 0});  // pixel (260, 90)
    auto* image = imageFace->AddComponent<Image>();
    image->SetSprite("test/red");

    // A text has no sprite for the swap track to change; it is here for the alpha track, and no
    // pixel of it is read.
    GameObject* textFace = MakeFace(&canvas->transform());
    auto* text = textFace->AddComponent<Text>();
    text->SetText("Skyrun");

    const Vec3 s = Camera::main()->WorldToScreenPoint({-2, 0, 0});
    const int sx = static_cast<int>(s.x), sy = static_cast<int>(s.y);
    Frames(15);  // a quarter second: mostly opaque red
    // 15 frames are 0.25 s into a fade of one second, so alpha is 1 - 0.25 = 0.75. The tolerance
    // allows for about three frames of the fade.
    for (float a : {sprite->color.a, image->color.a, text->color.a}) EXPECT_NEAR(a, 0.75f, 0.05f);
    EXPECT_EQ(sprite->sprite(), "test/red");
    // Red at 0.75 over white leaves 0.25 of the white in green and blue.
    EXPECT_TRUE(Near(PixelAt(sx, sy), {1, 0.25f, 0.25f, 1}, 0.1f));
    EXPECT_TRUE(Near(PixelAt(260, 90), {1, 0.25f, 0.25f, 1}, 0.1f));

    Frames(30);  // three quarters: faint blue over the white background
    for (float a : {sprite->color.a, image->color.a, text->color.a}) EXPECT_NEAR(a, 0.25f, 0.05f);
    // 45 frames are 0.75 s, past the key at 0.5. The art switches at its key and is not blended,
    // so the pixels show pure blue at 0.25 over white: red and green are 0.75.
    EXPECT_EQ(sprite->sprite(), "test/blue");
    EXPECT_EQ(image->sprite(), "test/blue");
    EXPECT_TRUE(Near(PixelAt(sx, sy), {0.75f, 0.75f, 1, 1}, 0.1f));
    EXPECT_TRUE(Near(PixelAt(260, 90), {0.75f, 0.75f, 1, 1}, 0.1f));
}

}  // namespace
}  // namespace skyrun::test
