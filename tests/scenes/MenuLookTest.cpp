// The menu screens drawn offscreen at the two window shapes players use most; with
// SKYRUN_SCREENSHOT_DIR set the pictures are saved for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/Screen.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuManager.h"
#include "game/scenes/CreditsScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/PluginManager.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

void Save(const CapturedImage& image, const std::string& name) {
    // Without the variable nothing is written and the test relies on its pixel counts alone.
    if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
        image.SavePng((std::filesystem::path(out) / name).string());
}

// Pixels close to the ink colour: outlines and text.
int InkPixels(const CapturedImage& image) {
    // Samples every second pixel in both directions, about a quarter of the image. At 1280x720
    // that is 640 x 360 = 230400 samples, so a threshold of 2000 asks for a little under one
    // percent of them to be ink.
    int count = 0;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2) {
            const std::uint8_t* p = image.Pixel(x, y);
            if (p[0] < 70 && p[1] < 70 && p[2] < 80) ++count;
        }
    return count;
}

struct Shape {
    int width;
    int height;
};

class MenuLookTest : public test::AppFixture, public ::testing::WithParamInterface<Shape> {
protected:
    MenuLookTest() {
        PluginManager::Reset();
        // The resolver is static state that captures this fixture, so the destructor has to clear
        // it before the localization fake goes away; otherwise later text would call into a
        // destroyed object.
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
    }
    ~MenuLookTest() override {
        Text::SetPhraseResolver(nullptr);
        Text::SetPhraseFont(nullptr);
        PluginManager::Reset();
    }

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so machines without a renderer
        // report a skip and not a failure.
        if (!app.render().StartOffscreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no offscreen renderer here";
        Screen::SetSize(GetParam().width, GetParam().height);
        MainMenuScene::Register();
        CreditsScene::Register();
    }
    PlatformFakes fakes;

    std::string Name(const char* screen) const {
        return std::string(screen) + "_" + std::to_string(GetParam().width) + "x" +
               std::to_string(GetParam().height) + ".png";
    }
};

TEST_P(MenuLookTest, MenuSettingsAndCreditsAreDrawn) {
    world().LoadSceneNow(MainMenuScene::kName);
    Frames(70);
    const CapturedImage menu = app.render().CaptureFrame();
    Save(menu, Name("menu"));
    EXPECT_GT(InkPixels(menu), 2000);
    // Across the diorama and in and out again: every object is drawn at many sizes.
    for (const float notches : {6.0f, -6.0f}) {
        // The view gets 40 frames after each turn of the wheel, and the two turns are equal and
        // opposite.
        input.MouseWheel(notches);
        Frames(40);
    }
    const Vec2 middle{GetParam().width * 0.5f, GetParam().height * 0.5f};
    input.TouchDown(0, middle);
    // Thirty moves of 20 pixels drag the finger 600 pixels to the left, one move a frame so it
    // reads as a drag. The release is at that same last point, so it adds no jump.
    for (int step = 1; step <= 30; ++step) {
        input.TouchMove(0, middle + Vec2{step * -20.0f, 0.0f});
        Frames(1);
    }
    input.TouchUp(0, middle + Vec2{-600.0f, 0.0f});
    Frames(60);
    Save(app.render().CaptureFrame(), Name("menu_panned"));
    // The language changes before the panel is shown, so its texts are resolved in German when
    // they first appear.
    fakes.localization.SetCurrentLanguage("German");
    world().FindObjectOfType<MainMenuManager>()->ShowSettingsPanel();
    Frames(20);
    const CapturedImage settings = app.render().CaptureFrame();
    Save(settings, Name("settings"));
    // The bar is relative to the menu picture: if that had 4000 ink samples, the settings would
    // need more than 1000.
    EXPECT_GT(InkPixels(settings), InkPixels(menu) / 4);
    world().LoadSceneNow(CreditsScene::kName);
    Frames(100);
    const CapturedImage credits = app.render().CaptureFrame();
    Save(credits, Name("credits"));
    EXPECT_GT(InkPixels(credits), 1000);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLookTest,
                         ::testing::Values(Shape{1280, 720}, Shape{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrun
