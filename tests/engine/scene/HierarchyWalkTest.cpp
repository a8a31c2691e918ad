// Walks over a hierarchy whose callbacks change it: switching, tearing down, building more,
// and the searches that visit children without building a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ChildrenSnapshot.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"
#include "support/Probe.h"

namespace skyrun::test {
namespace {

using Journal = std::vector<std::string>;

class HierarchyWalkTest : public AppFixture {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object =
            world().CreateObject(name, parent ? &parent->transform() : nullptr);
        // The probe goes on first, so its entry is written before a component added later, such as
        // Mover or Chain, acts on the same callback.
        object->AddComponent<Probe>(&journal, name);
        return object;
    }
};

// Moves another object under a new parent when it is switched off.
class Mover : public Component {
public:
    Transform* moved = nullptr;
    Transform* to = nullptr;
    void OnDisable() override {
        if (moved) moved->SetParent(to);
    }
};

// Mover takes second (index 1) out while the walk stands at first (index 0), which would put third
// at index 1 of the live list. The journal must still name second between the two, and only once.
TEST_F(HierarchyWalkTest, SwitchingOffReachesEveryChildItHadEvenWhenOneMovesAnotherAway) {
    GameObject* parent = Make("parent");
    GameObject* first = Make("first", parent);
    GameObject* second = Make("second", parent);
    GameObject* third = Make("third", parent);
    GameObject* elsewhere = world().CreateObject("elsewhere");
    // The new parent is itself off, so second has to end up disabled whether it is reached by the
    // walk or by the move.
    elsewhere->SetActive(false);
    auto* mover = first->AddComponent<Mover>();
    mover->moved = &second->transform();
    mover->to = &elsewhere->transform();
    // Drops the Awake and OnEnable entries from the setup, leaving only what the switch-off
    // causes.
    journal.clear();

    parent->SetActive(false);

    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "first.OnDisable", "second.OnDisable",
                                "third.OnDisable"}));
    EXPECT_EQ(&second->transform().parent()->gameObject(), elsewhere);
    EXPECT_FALSE(third->activeInHierarchy());
}

// Snapshots opened while another is alive, one of them empty, must not disturb the outer one, nor
// may one taken after the inner ones have ended. That is why outer is read only at the end.
TEST_F(HierarchyWalkTest, NestedSnapshotsEachKeepTheirOwnChildren) {
    GameObject* a = Make("a");
    GameObject* a1 = Make("a1", a);
    GameObject* a2 = Make("a2", a);
    GameObject* b = Make("b");
    GameObject* b1 = Make("b1", b);
    const ChildrenSnapshot outer(a->transform());
    {
        const ChildrenSnapshot inner(b->transform());
        ASSERT_EQ(inner.size(), 1u);
        EXPECT_EQ(inner[0], &b1->transform());
        const ChildrenSnapshot none(b1->transform());
        EXPECT_EQ(none.size(), 0u);
    }
    const ChildrenSnapshot again(b->transform());
    ASSERT_EQ(outer.size(), 2u);
    EXPECT_EQ(outer[0], &a1->transform());
    EXPECT_EQ(outer[1], &a2->transform());
    EXPECT_EQ(again[0], &b1->transform());
}

// Destroys another object from its own OnDestroy.
class Chain : public Component {
public:
    GameObject* next = nullptr;
    void OnDestroy() override {
        // Queues a second destroy while the world is already working through its queue.
        if (next) World::Current().Destroy(next);
    }
};

// Destroying first brings down second from within the teardown, and third as its child, all in one
// Frames(1). Three rounds show that the queue is left fit for use by the next frame.
TEST_F(HierarchyWalkTest, DestroysQueuedWhileTearingDownGoTheSameFrameFrameAfterFrame) {
    for (int round = 0; round < 3; ++round) {
        const long made = world().objectsMade();
        GameObject* first = Make("first");
        GameObject* second = Make("second");
        GameObject* third = Make("third", second);
        first->AddComponent<Chain>()->next = second;
        EXPECT_EQ(world().objectsMade(), made + 3);
        const int before = world().objectCount();
        const long freed = world().objectsFreed();
        // Lets the new objects live through a whole frame before the journal is cleared, so that
        // only teardown entries are compared.
        Frames(1);
        journal.clear();
        world().Destroy(first);
        Frames(1);
        EXPECT_EQ(world().objectsFreed(), freed + 3);
        // Children go before their parent: third is fully torn down before second, although only
        // second was queued by name.
        EXPECT_EQ(journal, (Journal{"first.OnDisable", "first.OnDestroy", "third.OnDisable",
                                    "third.OnDestroy", "second.OnDisable", "second.OnDestroy"}))
            << "round " << round;
        EXPECT_EQ(world().objectCount(), before - 3);
        (void)third;
    }
}

// The registry outlives each test, so the templates below write to a journal of their own.
Journal g_built;

// Instantiates another template from its Awake, as a follower spawned by its head does.
class Builder : public Component {
public:
    // The name is looked up when Awake runs, so Inner must be registered before Outer is
    // instantiated.
    void Awake() override { Instantiate(Template::Find("HierarchyWalk/Inner")); }
};

// Inner is built while Outer's components are still being woken. It must wake at once, within
// Builder's Awake, and leave tail, which is still waiting in the outer build, to come after it.
TEST_F(HierarchyWalkTest, ABuildStartedByAnAwakeEndsInsideTheOuterBuild) {
    Template::Register("HierarchyWalk/Inner", [](GameObject& root) {
        root.AddComponent<Probe>(&g_built, "inner");
    });
    Template::Register("HierarchyWalk/Outer", [](GameObject& root) {
        root.AddComponent<Probe>(&g_built, "outer");
        root.AddComponent<Builder>();
        root.world().CreateObject("tail", &root.transform())->AddComponent<Probe>(&g_built, "tail");
    });
    // Needed when the test is repeated in one process, since g_built would still hold the last
    // run's entries.
    g_built.clear();

    Instantiate(Template::Find("HierarchyWalk/Outer"));

    EXPECT_EQ(g_built, (Journal{"outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable",
                                "tail.Awake", "tail.OnEnable"}));
}

struct ChildSearch {
    const char* label;
    bool includeInactive;
    // Labels in the order of the visit, starting with the object searched from.
    std::vector<std::string> visited;
    // The label expected from a search that starts at a, or null when it should find nothing.
    const char* first;
};

class ChildSearchTest : public HierarchyWalkTest,
                        public ::testing::WithParamInterface<ChildSearch> {};

// root ─ a (inactive) ─ a1
//      └ b ─ b1
TEST_P(ChildSearchTest, VisitsDepthFirstAndSkipsSwitchedOffBranchesUnlessAsked) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    Make("a1", a);
    GameObject* b = Make("b", root);
    Make("b1", b);
    // Switches off a alone; a1 keeps its own flag but is skipped along with the branch.
    a->SetActive(false);

    std::vector<std::string> visited;
    root->ForEachComponentInChildren<Probe>(
        [&visited](Probe& probe) { visited.push_back(probe.label); }, GetParam().includeInactive);
    EXPECT_EQ(visited, GetParam().visited);

    // The search begins at a switched-off object: with inactive ones left out it finds nothing,
    // otherwise it returns a's own probe before a1's.
    Probe* below = a->GetComponentInChildren<Probe>(GetParam().includeInactive);
    if (GetParam().first) {
        ASSERT_NE(below, nullptr);
        EXPECT_EQ(below->label, GetParam().first);
    } else {
        EXPECT_EQ(below, nullptr);
    }
    // The version that builds a list must agree with the visiting one, here 3 probes or 5.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(GetParam().includeInactive).size(),
              GetParam().visited.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildSearchTest,
    ::testing::Values(ChildSearch{"ActiveOnly", false, {"root", "b", "b1"}, nullptr},
                      ChildSearch{"WithInactive", true, {"root", "a", "a1", "b", "b1"}, "a"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace skyrun::test
