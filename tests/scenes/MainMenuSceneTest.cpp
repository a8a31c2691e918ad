#include "game/scenes/MainMenuScene.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "game/economy/DataStorage.h"
#include "game/economy/SavedDataFixture.h"
#include "game/frontend/MainMenuStandIn.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class MainMenuSceneTest : public test::AppFixture, public test::SavedDataScope {
protected:
    MainMenuSceneTest() {
        // Taps below are placed for this screen size, which other tests may have changed.
        Screen::SetSize(1280, 720);
        Time::SetTimeScale(1.0f);
        MainMenuScene::Register();
        World::RegisterScene("Level", [](World& w) { w.CreateObject("arena stand-in"); });
        world().LoadSceneNow(MainMenuScene::kName);
        Frames(1);
    }

    // A finger pressed and lifted on the Go button in the middle of the screen.
    void TapGo() {
        input.TouchDown(0, {640, 360});
        Frames(1);
        input.TouchUp(0, {640, 360});
        Frames(1);
    }
};

TEST_F(MainMenuSceneTest, GoAfterAPlayedRoundCoversTheScreenThenLoadsTheArena) {
    DataStorage::SetCurrentPlayedRound(3);
    TapGo();
    auto* cover = world().Find("Cover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->GetComponent<Animator>()->IsName("Cover"));
    Frames(26);  // 0.45 s after the press
    EXPECT_EQ(world().activeSceneName(), "Main Menu");
    Frames(5);
    EXPECT_EQ(world().activeSceneName(), "Level");
    EXPECT_NE(world().Find("arena stand-in"), nullptr);
}

TEST_F(MainMenuSceneTest, FirstRunGoesToTheTutorial) {
    World::RegisterScene("Tutorial", [](World& w) { w.CreateObject("tutorial stand-in"); });
    EXPECT_EQ(MainMenuStandIn::NextSceneName(), "Tutorial");
    TapGo();
    Frames(40);
    EXPECT_EQ(world().activeSceneName(), "Tutorial");
}

struct MenuEntry {
    const char* scene;
    Vec2 tap;  // window pixels, bottom-left origin
};

// The scene name without its space, as test names allow.
std::string EntryName(const MenuEntry& entry) {
    std::string name = entry.scene;
    std::erase(name, ' ');
    return name;
}

class MainMenuEntryTest : public MainMenuSceneTest,
                          public ::testing::WithParamInterface<MenuEntry> {};

TEST_P(MainMenuEntryTest, ButtonOpensItsScreenAfterTheCover) {
    World::RegisterScene(GetParam().scene, [](World& w) { w.CreateObject("screen stand-in"); });
    input.TouchDown(0, GetParam().tap);
    Frames(1);
    input.TouchUp(0, GetParam().tap);
    Frames(32);
    EXPECT_EQ(world().activeSceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntryTest,
                         ::testing::Values(MenuEntry{"Spinner", {307, 140}},
                                           MenuEntry{"Daily Reward", {973, 140}},
                                           MenuEntry{"Item Selection", {640, 140}}),
                         [](const auto& info) { return EntryName(info.param); });

}  // namespace
}  // namespace skyrun
