// Every object of the diorama answers a finger on its drawing and on the label under it, at
// the window shapes players use, on the first visit and after coming back from a screen; and
// coming back shows the diorama settled where the first visit did.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/SavedDataFixture.h"
#include "game/menu/MainMenuManager.h"
#include "game/save/DataStorage.h"
#include "game/scenes/MainMenuScene.h"
#include "game/services/PluginManager.h"
#include "game/services/SilentSocialPlugin.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class CountingSocial final : public SilentSocialPlugin {
public:
    explicit CountingSocial(int& views) : views_(views) {}
    void ShowLeaderboardUI() override { ++views_; }
    void ShowAchievementsUI() override { ++views_; }

private:
    int& views_;
};

struct Window {
    int width;
    int height;
};

// What a tap on an object opens: a screen, a panel of the menu, or the game-services view.
struct Opens {
    const char* object;
    const char* scene;  // nullptr: a panel or the services' view
};

constexpr Opens kObjects[] = {
    {"Go Button", "Tutorial"},        {"Catalogue Button", "Catalogue_world"},
    {"Spinner Button", "Spinner"},    {"Character Button", "Item Selection"},
    {"Credits Button", "Credits"},    {"Setting Button", nullptr},
    {"DailyReward Button", nullptr},  {"Leaderboard Button", nullptr},
    {"Achievements Button", nullptr},
};

class MainMenuTapTest : public test::AppFixture,
                        public test::SavedDataScope,
                        public ::testing::WithParamInterface<Window> {
protected:
    MainMenuTapTest() {
        Time::SetTimeScale(1.0f);
        PluginManager::SetSocialPlugin(std::make_unique<CountingSocial>(views));
        MainMenuScene::Register();
        for (const Opens& o : kObjects)
            if (o.scene)
                World::RegisterScene(o.scene, [](World& w) { w.CreateObject("screen stand-in"); });
        const Rect view = RenderSystem::FitGameView(GetParam().width, GetParam().height);
        Screen::SetSize(static_cast<int>(view.width), static_cast<int>(view.height));
        // Past the first-session offers, so no panel opens by itself over the diorama.
        Saved().SetCurrentPlayedRound(0);
        Saved().SaveCurrentRewardDay(1);
    }
    ~MainMenuTapTest() override { PluginManager::Reset(); }

    void Open() {
        world().LoadSceneNow(MainMenuScene::kName);
        Frames(150);  // the swoop has settled
        menu = world().FindObjectOfType<MainMenuManager>();
        ASSERT_NE(menu, nullptr);
        ASSERT_FALSE(menu->AnyPanelOpen());
    }
    Vec2 DrawingCentre(const char* object) {
        const Vec3 at =
            Camera::main()->WorldToScreenPoint(world().Find(object)->transform().position());
        return {at.x, at.y};
    }
    Vec2 LabelCentre(const char* object) {
        GameObject* owner = world().Find(object);
        for (Transform* child : owner->transform().children()) {
            auto* rect = child->gameObject().GetComponent<RectTransform>();
            if (!rect || !child->gameObject().GetComponent<Canvas>()) continue;
            Vec3 corners[4];
            rect->GetWorldCorners(corners);
            const Vec3 at = Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
            return {at.x, at.y};
        }
        ADD_FAILURE() << object << " has no label";
        return {};
    }
    void Tap(Vec2 at) {
        input.TouchDown(0, at);
        Frames(1);
        input.TouchUp(0, at);
        Frames(1);
    }
    // Taps `at` and says whether `o` opened: its screen loads, or its panel or view shows.
    bool TapOpens(const Opens& o, Vec2 at) {
        const int viewsBefore = views;
        Tap(at);
        Frames(60);
        bool opened = false;
        if (o.scene) {
            opened = world().activeSceneName() == o.scene;
        } else if (std::string(o.object) == "Leaderboard Button" ||
                   std::string(o.object) == "Achievements Button") {
            opened = views == viewsBefore + 1;
        } else {
            opened = menu && menu->AnyPanelOpen();
        }
        Open();  // back on the menu for the next tap, as a player returns
        return opened;
    }
    std::vector<Vec2> Settled() {
        std::vector<Vec2> at;
        for (const Opens& o : kObjects) at.push_back(DrawingCentre(o.object));
        return at;
    }

    int views = 0;
    MainMenuManager* menu = nullptr;
};

TEST_P(MainMenuTapTest, EveryDrawingAndEveryLabelOpensItsObject) {
    Open();
    for (int visit = 0; visit < 2; ++visit)
        for (const Opens& o : kObjects) {
            SCOPED_TRACE(std::string(o.object) + (visit ? ", after returning" : ""));
            EXPECT_TRUE(TapOpens(o, DrawingCentre(o.object))) << "the drawing";
            EXPECT_TRUE(TapOpens(o, LabelCentre(o.object))) << "the label";
        }
}

TEST_P(MainMenuTapTest, ComingBackSettlesWhereTheFirstVisitDid) {
    Open();
    const std::vector<Vec2> first = Settled();
    for (const Opens& o : kObjects) {
        if (!o.scene) continue;
        SCOPED_TRACE(o.object);
        Tap(DrawingCentre(o.object));
        Frames(60);
        Open();
        const std::vector<Vec2> again = Settled();
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_NEAR(again[i].x, first[i].x, 2.0f) << kObjects[i].object;
            EXPECT_NEAR(again[i].y, first[i].y, 2.0f) << kObjects[i].object;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenuTapTest,
                         ::testing::Values(Window{1280, 720}, Window{800, 600}, Window{1920, 1080},
                                           Window{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skyrun
