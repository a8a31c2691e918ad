// A tree head's animation events: the sleep trigger, and the snore through the tree it belongs
// to, else through the catalogue model, else nothing.
#include "game/enemies/StartAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

class SnoringTree : public Component {
public:
    void Awake() override {
        RegisterEvent("PlaySleepSound", [this](const AnimationEventArg&) { ++snores; });
    }
    int snores = 0;
};

class StartAnimationTest : public test::AppFixture {};

TEST_F(StartAnimationTest, TheSnoreGoesToTheTreeElseTheCatalogueModel) {
    auto* head = world().CreateObject("Head")->AddComponent<StartAnimation>();
    auto* tree = world().CreateObject("Tree")->AddComponent<SnoringTree>();
    int catalogue = 0;
    head->treeCatalog = [&catalogue] { ++catalogue; };
    head->TreeAI = tree;
    EXPECT_TRUE(head->CallEvent("PlaySleepSound"));
    EXPECT_EQ(tree->snores, 1);
    EXPECT_EQ(catalogue, 0);
    head->TreeAI = {};
    head->CallEvent("PlaySleepSound");
    EXPECT_EQ(catalogue, 1);
    head->treeCatalog = nullptr;
    head->CallEvent("PlaySleepSound");
    EXPECT_TRUE(head->CallEvent("StartSleepAnim")) << "without a head animator it does nothing";
    EXPECT_EQ(tree->snores + catalogue, 2);
}

}  // namespace
}  // namespace skyrun
