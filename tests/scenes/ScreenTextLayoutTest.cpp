// Every screen and panel of the menus in all nine languages, at the window shapes players use
// and at a phone's 844x390 points: each label lies inside its box with whole words, and on the
// phone every label is at least 11 points tall and every button takes a 44-point fingertip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/platform/fakes/PlatformFakes.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "game/economy/SavedDataFixture.h"
#include "game/main/GameLaunch.h"
#include "game/save/DataStorage.h"
#include "game/services/PluginManager.h"
#include "support/AppFixture.h"
#include "tools/screens/ScreenTour.h"

namespace skyrun {
namespace {

struct Window {
    int width;
    int height;
    bool phone;  // points of a phone held sideways: the size rules apply
};

constexpr Window kWindows[] = {{1280, 720, false}, {1920, 1080, false}, {2560, 1080, false},
                               {1024, 768, false}, {844, 390, true}};

// The menus, and the run's pause and results: the arena itself changes every frame.
std::vector<ScreenTour::Stop> Stops() {
    std::vector<ScreenTour::Stop> stops = ScreenTour::MenuStops();
    for (const ScreenTour::Stop& stop : ScreenTour::RunStops())
        if (stop.open) stops.push_back(stop);
    return stops;
}

class ScreenTextLayoutTest : public test::AppFixture, public test::SavedDataScope {
protected:
    ScreenTextLayoutTest() {
        Time::SetTimeScale(1.0f);
        Text::SetPhraseResolver(
            [this](std::string_view key) { return fakes.localization.Translate(key); });
        GameLaunch::RegisterScenes(GameOptions{});
        // A player past the first run, so the menu opens no offer of its own.
        Saved().SetCurrentPlayedRound(1);
    }
    ~ScreenTextLayoutTest() override {
        Text::SetPhraseResolver(nullptr);
        PluginManager::Reset();
    }

    // Screen points per local unit of `rect` (screen pixels are points at the phone's size):
    // an overlay canvas's corners are in screen pixels, a world canvas's are seen by the camera.
    static Vec2 PointsPerUnit(RectTransform& rect) {
        Vec3 corners[4];
        rect.GetWorldCorners(corners);
        for (const Transform* t = &rect.transform(); t; t = t->parent())
            if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>())
                if (canvas->renderMode == Canvas::RenderMode::WorldSpace) {
                    if (!Camera::main()) return {0.0f, 0.0f};
                    for (Vec3& corner : corners) corner = Camera::main()->WorldToScreenPoint(corner);
                    break;
                }
        const Rect r = rect.rect();
        if (r.width <= 0.0f || r.height <= 0.0f) return {0.0f, 0.0f};
        return {std::fabs(corners[2].x - corners[0].x) / r.width,
                std::fabs(corners[2].y - corners[0].y) / r.height};
    }

    void CheckTexts(const std::string& where, bool phone) {
        for (Text* text : world().FindObjectsOfType<Text>()) {
            if (!text->isActiveAndEnabled() || text->text().empty()) continue;
            const Rect box = text->rectTransform().rect();
            const int size = text->FittedFontSize();
            const TextStyle style{text->shownFont().str(), size, text->wrap ? box.width : 0.0f,
                                  text->lineSpacing};
            const std::string name = where + " " + text->gameObject().name() + " \"" +
                                     text->text() + "\" at " + std::to_string(size);
            EXPECT_TRUE(TextFit::Fits(FontLibrary::Shared(), text->text(), style,
                                      {box.width, box.height}))
                << name << " does not fit its box " << box.width << "x" << box.height;
            const float points = PointsPerUnit(text->rectTransform()).y;
            if (phone && points > 0.0f)
                EXPECT_GE(static_cast<float>(size) * points, 11.0f) << name << " is too small: " << static_cast<float>(size) * points << " points";
        }
    }

    void CheckButtons(const std::string& where) {
        for (Button* button : world().FindObjectsOfType<Button>()) {
            if (!button->isActiveAndEnabled() || !button->targetGraphic) continue;
            Graphic& graphic = *button->targetGraphic;
            const Vec2 points = PointsPerUnit(graphic.rectTransform());
            if (points.x <= 0.0f) continue;
            const Rect hit = graphic.rectTransform().GrownTo(graphic.minHitSize);
            EXPECT_GE(hit.width * points.x, 43.5f)
                << where << " " << button->gameObject().name() << " is too narrow to tap";
            EXPECT_GE(hit.height * points.y, 43.5f)
                << where << " " << button->gameObject().name() << " is too low to tap";
        }
    }

    PlatformFakes fakes;
};

TEST_F(ScreenTextLayoutTest, EveryLabelFitsAndEveryButtonTakesAFinger) {
    for (const std::string& language : fakes.localization.Languages()) {
        fakes.localization.SetCurrentLanguage(language);
        Text::PhrasesChanged();
        for (const Window& window : kWindows) {
            const Rect view = RenderSystem::FitGameView(window.width, window.height);
            Screen::SetSize(static_cast<int>(view.width), static_cast<int>(view.height));
            for (const ScreenTour::Stop& screen : Stops()) {
                const std::string where = language + " " + std::to_string(window.width) + "x" +
                                          std::to_string(window.height) + " " + screen.name + ":";
                Time::SetTimeScale(1.0f);  // the pause before may have stopped time
                ASSERT_TRUE(world().LoadSceneNow(screen.scene)) << screen.scene;
                Frames(screen.settleFrames);
                if (screen.open) {
                    screen.open(world());
                    Frames(screen.openFrames);
                }
                CheckTexts(where, window.phone);
                if (window.phone) CheckButtons(where);
            }
        }
    }
}

}  // namespace
}  // namespace skyrun
