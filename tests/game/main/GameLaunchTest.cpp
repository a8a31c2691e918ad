// The launch order of the executable: services are chosen before the first scene is built.
#include "game/main/GameLaunch.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/services/DemoAdsPlugin.h"
#include "game/services/PluginManager.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class GameLaunchTest : public AppFixture {
protected:
    // The plugin slots are static, so they are cleared on both sides of a test to keep a service
    // chosen here out of the next one.
    GameLaunchTest() { PluginManager::Reset(); }
    ~GameLaunchTest() override { PluginManager::Reset(); }

    // An ASSERT in a void helper returns from the helper alone: after a parse error nothing is
    // launched, but the calling test goes on to its own checks.
    void Launch(const std::vector<std::string>& args) {
        const ParsedGameOptions parsed = ParseGameOptions(args);
        ASSERT_EQ(parsed.error, "");
        GameLaunch::RegisterScenes(parsed.options);
        GameLaunch::Begin(world(), parsed.options);
        Frames(2);
    }

    bool DemoAds() const { return dynamic_cast<DemoAdsPlugin*>(&PluginManager::adsPlugin()); }
};

TEST_F(GameLaunchTest, TheChosenAdServiceIsInPlaceWhicheverStartupScreenFillsTheRegistry) {
    const struct {
        std::vector<std::string> args;
        bool demo;
    } cases[] = {
        {{"--dev", "--ads", "demo"}, true},
        {{"--dev"}, false},
        {{"--dev", "--ads", "none"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size() == 1 ? "--dev" : c.args.back());
        // Starting from cleared slots shows that the service found afterwards came from this
        // launch and was not left by the case before.
        PluginManager::Reset();
        Launch(c.args);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Startup");
        EXPECT_TRUE(PluginManager::HasAdsPlugin());
        EXPECT_EQ(DemoAds(), c.demo);
    }
}

}  // namespace
}  // namespace skyrun::test
