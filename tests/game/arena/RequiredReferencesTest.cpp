// A reference the builder must wire is checked once, where the run starts with it: a missing
// one is reported as a programmer error and the part that needs it stands still, rather than
// every later call quietly doing nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/MenuNavigationSwitch.h"

namespace skyrun::test {
namespace {

class RequiredReferencesTest : public LevelFixture {
protected:
    // Loads the level with every character slot built by `build`, then runs its first frames.
    void StartWithHead(const std::function<void(GameObject&)>& build) {
        ASSERT_TRUE(world().LoadSceneNow(LevelScene::kName));
        game = world().FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
        for (Template& slot : game->wiring.playerTemplates) slot = Template{"Test Head", build};
        Frames(2);
    }
};

TEST_F(RequiredReferencesTest, AHeadTemplateMissingWhatTheRunNeedsIsReported) {
    const struct {
        const char* name;
        std::function<void(GameObject&)> build;
        const char* message;
    } cases[] = {
        {"no head at all", [](GameObject&) {}, "character template has no PlayerControllerBase"},
        {"head without body or animator",
         [](GameObject& root) { root.AddComponent<PlayerControllerBase>(); },
         "head template did not wire its animator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AssertRecorder asserts;
        StartWithHead(c.build);
        EXPECT_GE(asserts.Count(), 1);
        EXPECT_EQ(std::string(asserts.LastMessage()), c.message);
    }
}

TEST_F(RequiredReferencesTest, ARunWithoutAHeadStandsStillInsteadOfCrashing) {
    AssertRecorder asserts;
    StartWithHead([](GameObject&) {});
    EXPECT_FALSE(game->enabled());
    PressKey(Key::K);
    PressKey(Key::Escape);
    Frames(2);
    EXPECT_EQ(asserts.Count(), 1) << "reported once, where the head is wired";
}

TEST_F(RequiredReferencesTest, ANavigationSwitchWithoutItsRunIsReportedAndKeepsNavigationOff) {
    AssertRecorder asserts;
    auto* navigation = world().CreateObject("Switch")->AddComponent<MenuNavigationSwitch>();
    Frames(2);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_FALSE(navigation->enabled());
    EXPECT_FALSE(EventSystem::navigationEnabled());
}

}  // namespace
}  // namespace skyrun::test
