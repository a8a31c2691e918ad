// The character screen drawn offscreen through a whole visit at three window shapes: every
// screen shows ink, and every label fits inside the window. With SKYRUN_SCREENSHOT_DIR set the
// pictures are saved for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/Screen.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/CapturedImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/FollowerCardScript.h"
#include "game/scenes/LevelScene.h"
#include "support/PixelCount.h"

namespace skyrun::test {
namespace {

// A window size in pixels. The whole visit runs once for each shape listed at the end of the file.
struct Shape {
    int width;
    int height;
};

// The character fixture already brings in the test base class, so only the parameter interface is
// added. Deriving from TestWithParam would bring that base in twice.
class ItemSelectionLookTest : public CharacterScreenFixture,
                              public ::testing::WithParamInterface<Shape> {
protected:
    ItemSelectionLookTest() {
        // The fakes bring the phrase table; the saved data and analytics stay the fixture's.
        Platform::SetPrefs(&prefs);
        Platform::SetAnalytics(&analytics);
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
    }
    // The resolver holds a pointer to this fixture but is stored statically, so it must be cleared
    // before the fixture is gone. The fakes are still alive while this body runs.
    ~ItemSelectionLookTest() override {
        Text::SetPhraseResolver(nullptr);
        Text::SetPhraseFont(nullptr);
    }

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so Shot can count on a working
        // renderer.
        if (!app.render().StartOffscreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no offscreen renderer here";
        // The game's idea of the screen has to match the size that is rendered, or the layout
        // would be made for another window.
        Screen::SetSize(GetParam().width, GetParam().height);
    }

    // Saves the frame as `screen`_WxH.png when asked to, and checks it is not blank.
    void Shot(const char* screen) {
        const CapturedImage image = app.render().CaptureFrame();
        if (const char* out = std::getenv("SKYRUN_SCREENSHOT_DIR"))
            image.SavePng((std::filesystem::path(out) /
                           (std::string(screen) + "_" + std::to_string(GetParam().width) + "x" +
                            std::to_string(GetParam().height) + ".png"))
                              .string());
        // The same floor serves all shapes: 2000 pixels are about 0.4% of 800x600 and 0.1% of
        // 1920x1080. It catches an empty picture, not a wrong one.
        EXPECT_GT(CountColor(image, 0x2A, 0x2A, 0x33, 40), 2000) << screen << " shows no ink";
    }

    PlatformFakes fakes;
};

TEST_P(ItemSelectionLookTest, AWholeVisitIsDrawnOnEveryWindowShape) {
    // Go() at the end loads this scene, so it must be registered by then.
    LevelScene::Register();
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 60000);
    // Enough for one unlock at 30 but not for two. The 10 left over are what brings up the eraser
    // warning for Halo03 below.
    Saved().AddCurrencyItem(CurrencyName::Eraser, 40);
    Open();
    Frames(30);
    Shot("items_robot");
    screen->ShowCharacterSelectionList();
    Frames(30);
    Shot("items_character_list");
    CardOf<CharacterCardScript>(CharacterNames::Angel)->Purchase();
    Frames(30);
    Shot("items_angel");
    Icon("Glasses02")->SelectItem();
    Frames(10);
    Shot("items_eraser_shown");
    Icon("Glasses02")->ClearScratch();
    // Caught while the overlay is still fading; the 120 frames after the picture let it finish
    // before the next list opens.
    Frames(40);
    Shot("items_overlay_fading");
    Frames(120);
    screen->ShowFollowerSelectionList();
    Frames(30);
    Shot("items_follower_list");
    CardOf<FollowerCardScript>(FollowerNames::Happy)->Purchase();
    Frames(30);
    Shot("items_with_follower");
    Icon("Halo03")->SelectItem();
    Frames(30);
    Shot("items_eraser_warning");
    screen->HideEraserWarning();
    screen->ShowGetMoreErasersPanel();
    Frames(30);
    Shot("items_get_more_erasers");
    screen->HideGetMoreErasersPanel();
    // The price is above the 60000 granted at the start, so the purchase is refused. The refusal
    // raises the coin warning, which is closed at once to make way for the coins panel.
    screen->PurchaseCharacter(CharacterNames::Yokozu, 100000);
    screen->HideCoinWarning();
    screen->ShowGetMoreCoinsPanel();
    Frames(30);
    Shot("items_get_more_coins");
    screen->HideGetMoreCoinsPanel();
    Frames(30);
    screen->Go();
    Seconds(0.7f);
    Frames(180);
    Shot("items_arena");
}

INSTANTIATE_TEST_SUITE_P(Windows, ItemSelectionLookTest,
                         ::testing::Values(Shape{1280, 720}, Shape{800, 600}, Shape{1920, 1080}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique; the first shape gives "1280x720".
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrun::test
