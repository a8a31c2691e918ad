#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/BlockRecycler.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"
#include "support/Probe.h"

namespace skyrun::test {
namespace {

// A shot-like tree: a tagged root with a component and a named child.
void BuildShot(GameObject& root) {
    root.SetTag("Bullet");
    root.AddComponent<Probe>()->label = "shot";
    root.world().CreateObject("Shell", &root.transform())->AddComponent<Probe>();
}

// The memory a tree's objects and components stand in, in no particular order.
std::set<const void*> BlocksOf(GameObject& root) {
    std::set<const void*> blocks{&root};
    for (const auto& component : root.components()) blocks.insert(component.get());
    for (const Transform* child : root.transform().children()) {
        blocks.insert(&child->gameObject());
        for (const auto& component : child->gameObject().components()) blocks.insert(component.get());
    }
    return blocks;
}

class RecycledObjectsTest : public AppFixture {
protected:
    void SetUp() override {
        if (!BlockRecycler::Recycles()) GTEST_SKIP() << "this build hands every block back to the heap";
    }
    const Template shot{"Test/Recycled Shot", BuildShot};
};

// An object made in the memory of a freed one is new in every way that can be seen: refs to
// the old one and its components read as gone, and it starts from its builder's state.
TEST_F(RecycledObjectsTest, AnObjectMadeInAFreedOnesMemoryIsNewAndOldRefsAreGone) {
    GameObject* first = Instantiate(shot);
    Probe* firstProbe = first->GetComponent<Probe>();
    firstProbe->label = "hit";
    first->SetTag("Spent");
    const Ref<GameObject> oldObject(first);
    const Ref<Probe> oldProbe(firstProbe);
    const std::set<const void*> firstBlocks = BlocksOf(*first);
    Frames(2);
    world().Destroy(first);
    Frames(1);

    GameObject* second = Instantiate(shot);
    Probe* secondProbe = second->GetComponent<Probe>();
    EXPECT_EQ(BlocksOf(*second), firstBlocks);
    EXPECT_FALSE(oldObject.IsAlive());
    EXPECT_FALSE(oldProbe.IsAlive());
    EXPECT_EQ(second->tag(), "Bullet");
    EXPECT_EQ(second->name(), "Test/Recycled Shot");
    EXPECT_EQ(secondProbe->label, "shot");
    ASSERT_EQ(second->transform().childCount(), 1);
    EXPECT_EQ(second->transform().GetChild(0)->gameObject().name(), "Shell");
    Frames(1);
    EXPECT_EQ(secondProbe->updates, 1);
}

// Made and freed many times over, a tree keeps to the blocks of the first few.
TEST_F(RecycledObjectsTest, SpawningAndFreeingInTurnKeepsToTheSameBlocks) {
    std::set<const void*> seen;
    std::size_t treeSize = 0;
    for (int round = 0; round < 20; ++round) {
        GameObject* object = Instantiate(shot);
        const std::set<const void*> blocks = BlocksOf(*object);
        treeSize = blocks.size();
        seen.insert(blocks.begin(), blocks.end());
        Frames(1);
        world().Destroy(object);
        Frames(1);
    }
    EXPECT_EQ(seen.size(), treeSize);
}

TEST_F(RecycledObjectsTest, EventsAreFoundByNameAndARegisteredNameIsReplaced) {
    Probe* probe = world().CreateObject("events")->AddComponent<Probe>();
    std::vector<std::string> calls;
    probe->RegisterEvent("Shoot",
                         [&](const AnimationEventArg& arg) { calls.push_back("shoot " + arg.stringValue); });
    probe->RegisterEvent("Step", [&](const AnimationEventArg&) { calls.push_back("step"); });
    probe->RegisterEvent("Shoot", [&](const AnimationEventArg& arg) {
        calls.push_back("shoot again " + std::to_string(arg.intValue));
    });
    EXPECT_TRUE(probe->HasEvent("Step"));
    EXPECT_FALSE(probe->HasEvent("Shoo"));
    AnimationEventArg two;
    two.intValue = 2;
    EXPECT_TRUE(probe->CallEvent(std::string("Shoot"), two));
    EXPECT_TRUE(probe->CallEvent("Step"));
    EXPECT_FALSE(probe->CallEvent("Celebrate"));
    EXPECT_EQ(calls, (std::vector<std::string>{"shoot again 2", "step"}));
}

}  // namespace
}  // namespace skyrun::test
