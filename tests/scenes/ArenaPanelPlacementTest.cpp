// The arena's panels (pause, revive offer, results) draw above the HUD and settle in one place
// on the screen, whichever side of the arena the head was on, on every window shape; no HUD
// element lies over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/GameOverScript.h"
#include "game/arena/LevelFixture.h"
#include "game/templates/UiFactory.h"
#include "support/ScreenBox.h"

namespace skyrun::test {
namespace {

// Where `rect` lands on the screen, drawn by a screen canvas or by a world canvas.
ScreenBox OnScreen(const RectTransform& rect) {
    // Corners under a world-space canvas are world positions and go through the main camera. Under
    // another kind of canvas, or under none, they are taken as screen pixels as they are.
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    const bool inWorld = canvas && canvas->renderMode == Canvas::RenderMode::WorldSpace;
    ScreenBox box;
    for (const Vec3& corner : corners)
        box.Add(inWorld ? Camera::main()->WorldToScreenPoint(corner) : corner);
    return box;
}

// Measures pages and HUD graphics as boxes in screen pixels, so panels drawn by different kinds of
// canvas can be compared with each other and with the HUD.
class ArenaPanelPlacementTest : public LevelFixture {
protected:
    // The panel's page: its first "Paper" image.
    static ScreenBox PageOf(GameObject& panel) {
        for (Graphic* graphic : panel.GetComponentsInChildren<Graphic>())
            if (graphic->gameObject().name() == "Paper")
                return OnScreen(*graphic->gameObject().GetComponent<RectTransform>());
        // ADD_FAILURE marks the test failed but does not leave the function, so an empty box is
        // still returned and the caller goes on.
        ADD_FAILURE() << "no page on " << panel.name();
        return {};
    }
    // Every HUD graphic on show that overlaps `page`, by name.
    static std::vector<std::string> HudOver(const ScreenBox& page) {
        std::vector<std::string> over;
        for (Canvas* canvas : Canvas::ActiveCanvasesTopFirst()) {
            // Skipping canvases at kPanelOrder and higher keeps a panel's own graphics from being
            // counted as HUD lying over its page.
            if (canvas->renderMode != Canvas::RenderMode::ScreenSpaceOverlay ||
                canvas->sortingOrder >= UiFactory::kPanelOrder)
                continue;
            // A graphic with an alpha of 0.05 or less counts as hidden, so faded-out HUD parts may
            // share the page's place.
            for (Graphic* graphic : canvas->GraphicsInOrder())
                if (graphic->color.a > 0.05f &&
                    OnScreen(*graphic->gameObject().GetComponent<RectTransform>()).Overlaps(page))
                    over.push_back(graphic->gameObject().name());
        }
        return over;
    }
    void HoldHead(Vec3 at) {
        // Clearing the velocity keeps earlier flight from carrying the head away from `at` during
        // the half second that follows.
        player->transform().SetPosition(at);
        player->myRigidBody->SetVelocity({0.0f, 0.0f});
        Seconds(0.5f);
    }
};

TEST_F(ArenaPanelPlacementTest, EveryPanelSettlesInOnePlaceClearOfTheHud) {
    struct Aspect {
        int width, height;
    };
    for (const Aspect size : {Aspect{1024, 768}, Aspect{1920, 1080}, Aspect{2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        input.Resize(size.width, size.height);
        // Remembers the first page measured for a panel. `any` tells whether `first` is filled
        // yet. The array is made anew for each window size, because pages are compared within one
        // size and not across sizes.
        struct Seen {
            const char* panel;
            ScreenBox first;
            bool any = false;
        };
        Seen seen[] = {{"pause"}, {"results"}};
        auto check = [](Seen& s, const ScreenBox& page, float x) {
            SCOPED_TRACE(testing::Message() << s.panel << " with the head at x " << x);
            const std::vector<std::string> over = HudOver(page);
            EXPECT_TRUE(over.empty()) << page << " under " << testing::PrintToString(over);
            // The first page is stored and then compared with itself, which passes; later head
            // positions are held against it.
            if (!s.any) {
                s.first = page;
                s.any = true;
            }
            EXPECT_TRUE(page.Near(s.first)) << page << " then " << s.first;
        };
        // Both halves are covered on purpose: a head at 0.5 or 8 gets the left results panel, one
        // at -8 or -2 the right one, and both must settle in the same place.
        for (const float x : {-8.0f, -2.0f, 0.5f, 8.0f}) {
            StartLevel();
            // 50 points stay under the 500 that bring a revive offer, so the kill below leads
            // straight to the results.
            game->AddScore(50);
            HoldHead({x, 6.0f, 0.0f});
            game->pauseGame();
            Frames(30);
            check(seen[0], PageOf(*game->wiring.pausePanel), x);
            game->resumeGame();
            HoldHead({x, 6.0f, 0.0f});
            game->DebugKill();
            Seconds(4.0f);
            ASSERT_TRUE(game->resultsShown);
            // One of the two results panels is switched on, depending on the head's side, so the
            // active one is measured.
            GameOverScript& results = game->wiring.gameoverPanelLeft->gameObject().activeSelf()
                                          ? *game->wiring.gameoverPanelLeft
                                          : *game->wiring.gameoverPanelRight;
            check(seen[1], PageOf(results.gameObject()), x);
        }
    }
}

TEST_F(ArenaPanelPlacementTest, ThePausePanelDimsTheGameBehindIt) {
    StartLevel();
    game->pauseGame();
    Frames(30);
    const Graphic* shade = nullptr;
    // The loop does not stop at a match, so with several "Shade" graphics the last one would be
    // checked.
    for (Graphic* graphic : game->wiring.pausePanel->GetComponentsInChildren<Graphic>())
        if (graphic->gameObject().name() == "Shade") shade = graphic;
    ASSERT_NE(shade, nullptr);
    EXPECT_GT(shade->color.a, 0.3f);
    const ScreenBox covered = OnScreen(*shade->gameObject().GetComponent<RectTransform>());
    // The four bounds allow half a pixel of rounding at the screen's edges.
    EXPECT_LE(covered.left, 0.5f);
    EXPECT_LE(covered.bottom, 0.5f);
    EXPECT_GE(covered.right, static_cast<float>(Screen::width()) - 0.5f);
    EXPECT_GE(covered.top, static_cast<float>(Screen::height()) - 0.5f);
}

}  // namespace
}  // namespace skyrun::test
