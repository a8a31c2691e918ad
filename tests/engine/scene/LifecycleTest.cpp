/*
 * Pins down the order and timing of component callbacks, from Awake to OnDestroy. Probes write
 * their callbacks to the shared journal and count their updates; tests create, switch or destroy
 * objects, step frames and compare. Awake and OnEnable come at once on an active object outside a
 * build, Start waits for the first frame that updates the component, and a destroy is carried out
 * when the frame ends.
 */
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "support/Probe.h"

namespace skyrun::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public AppFixture {
protected:
    Probe* AddProbe(GameObject* object, const std::string& label) {
        return object->AddComponent<Probe>(&journal, label);
    }
};

// Start is held back until the first frame and then runs before that frame's Update, hence one
// update after the first step. Two further frames bring the count to 3 without a second Start.
TEST_F(LifecycleTest, AwakeAndOnEnableRunOnCreationStartBeforeFirstUpdate) {
    GameObject* object = world().CreateObject("a");
    Probe* probe = AddProbe(object, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start"}));
    EXPECT_EQ(probe->updates, 1);
    Frames(2);
    EXPECT_EQ(probe->updates, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Start"), 1);
}

// Creates a probe from inside Update, as a spawner does.
class Spawner : public Component {
public:
    Probe* spawned = nullptr;
    // Set by the test after AddComponent, which is early enough because Update runs only once
    // frames are stepped.
    Journal* journal = nullptr;
    void Update() override {
        // Keeps it to a single child, however many frames follow.
        if (spawned) return;
        spawned = gameObject().world().CreateObject("child")->AddComponent<Probe>(journal, "child");
    }
};

// The child is awake within the frame that made it but is left out of that frame's updates, so its
// count is 0 after the first step and 1 after the second.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    auto* spawner = world().CreateObject("spawner")->AddComponent<Spawner>();
    spawner->journal = &journal;
    Frames(1);
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    EXPECT_EQ(spawner->spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(journal.back(), "child.Start");
    EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, BuildScopeDelaysAwakeUntilTheBuilderHasFinished) {
    Probe* probe = nullptr;
    {
        // While the scope is open Awake is held back, so the journal and label set below are in
        // place when it runs. Without it Awake would run inside AddComponent, before either was
        // set.
        World::BuildScope scope(world());
        probe = world().CreateObject("built")->AddComponent<Probe>();
        probe->journal = &journal;
        probe->label = "configured";
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (Journal{"configured.Awake", "configured.OnEnable"}));
}

// Switching the parent off changes only the child's state in the hierarchy, not its own flag,
// which is why switching the parent on again is enough to bring the child back.
TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenStopsUpdatesAndReactivationEnables) {
    GameObject* parent = world().CreateObject("parent");
    GameObject* child = world().CreateObject("child", &parent->transform());
    AddProbe(parent, "parent");
    Probe* childProbe = AddProbe(child, "child");
    Frames(1);
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    const int updates = childProbe->updates;
    Frames(3);
    EXPECT_EQ(childProbe->updates, updates);
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnEnable", "child.OnEnable"}));
    Frames(1);
    EXPECT_EQ(childProbe->updates, updates + 1);
}

// Adding a component to an inactive object calls nothing, even over two frames; activation then
// runs Awake and OnEnable immediately and Start on the next frame.
TEST_F(LifecycleTest, ComponentOnInactiveObjectAwakesOnlyWhenActivated) {
    GameObject* object = world().CreateObject("sleeper");
    object->SetActive(false);
    Probe* probe = AddProbe(object, "s");
    Frames(2);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "s.Start");
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
    GameObject* object = world().CreateObject("o");
    Probe* off = AddProbe(object, "off");
    Probe* on = AddProbe(object, "on");
    Frames(1);
    off->SetEnabled(false);
    EXPECT_EQ(journal.back(), "off.OnDisable");
    Frames(2);
    EXPECT_EQ(off->updates, 1);
    // One update before the other probe was disabled and two after it.
    EXPECT_EQ(on->updates, 3);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndTakesChildren) {
    GameObject* parent = world().CreateObject("parent");
    GameObject* child = world().CreateObject("child", &parent->transform());
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    // Refs are used because the raw pointers dangle once the frame has ended, while a Ref can
    // still be asked.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    world().Destroy(parent);
    EXPECT_TRUE(parentRef.IsAlive());
    Frames(1);
    EXPECT_FALSE(parentRef.IsAlive());
    EXPECT_FALSE(childRef.IsAlive());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child.OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "parent.OnDestroy"), journal.end());
    EXPECT_EQ(world().objectCount(), 0);
}

// The delay adds up scaled time: 29 frames, then 60 at scale zero that add nothing, then one more
// to reach 30/60 = 0.5 s.
TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> object(world().CreateObject("timed"));
    world().Destroy(object.Get(), 0.5f);
    Frames(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(object.IsAlive());
    Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_TRUE(object.IsAlive()) << "a paused game holds delayed destroys";
    Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(LifecycleTest, FocusChangesReachActiveComponents) {
    Probe* probe = AddProbe(world().CreateObject("f"), "f");
    input.Focus(false);
    input.Focus(true);
    Frames(1);
    // Both changes came before a single frame, and both are delivered in order instead of being
    // merged into the final state.
    EXPECT_EQ(probe->focus, (std::vector<bool>{false, true}));
}

// Hides its own object from Awake, as a panel that starts hidden does.
class SelfHider : public Probe {
public:
    using Probe::Probe;
    void Awake() override {
        // Logs the Awake before the object is hidden, so the journal shows that it did run.
        Probe::Awake();
        gameObject().SetActive(false);
    }
};

// Hiding in Awake comes before OnEnable, so neither OnEnable nor OnDisable is logged. Showing the
// panel later enables it without a second Awake.
TEST_F(LifecycleTest, AwakeThatHidesItsObjectGetsNoEnableOrUpdatesUntilShown) {
    GameObject* panel = world().CreateObject("panel");
    auto* hider = panel->AddComponent<SelfHider>(&journal, "panel");
    Frames(3);
    EXPECT_EQ(journal, (Journal{"panel.Awake"}));
    EXPECT_FALSE(hider->isActiveAndEnabled());
    EXPECT_EQ(hider->updates, 0);
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"panel.Awake", "panel.OnEnable", "panel.Start"}));
    EXPECT_EQ(hider->updates, 1);
}

// Destroy marks the whole tree at once, and the find calls skip marked objects, yet the memory
// stays valid until the frame ends. Code holding a pointer can therefore still ask
// isBeingDestroyed in that frame.
TEST_F(LifecycleTest, DestroyedObjectIsBeingDestroyedAndHiddenFromQueriesForTheRestOfTheFrame) {
    GameObject* parent = world().CreateObject("parent");
    GameObject* child = world().CreateObject("child", &parent->transform());
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    GameObject* other = world().CreateObject("other");
    Probe* kept = AddProbe(other, "other");
    Ref<GameObject> childRef(child);
    world().Destroy(parent);
    EXPECT_TRUE(parent->isBeingDestroyed());
    EXPECT_TRUE(child->isBeingDestroyed());
    EXPECT_EQ(world().FindObjectsOfType<Probe>(), (std::vector<Probe*>{kept}));
    EXPECT_EQ(world().FindObjectOfType<Probe>(), kept);
    EXPECT_EQ(world().Find("child"), nullptr);
    EXPECT_TRUE(childRef.IsAlive());  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(childRef.IsAlive());
}

// Reads both queries from its OnDestroy, after the component queued before it was torn down.
class QueryOnDestroy : public Component {
public:
    // Both results go to variables of the test, since this component is gone by the time they are
    // checked.
    std::vector<Probe*>* all = nullptr;
    Probe** first = nullptr;
    void OnDestroy() override {
        *all = gameObject().world().FindObjectsOfType<Probe>();
        *first = gameObject().world().FindObjectOfType<Probe>();
    }
};

TEST_F(LifecycleTest, BothFindQueriesSkipAComponentAlreadyTornDown) {
    GameObject* object = world().CreateObject("object");
    Probe* doomed = AddProbe(object, "doomed");
    // Shares its object with doomed, which is not itself destroyed, so the queries must skip by
    // component and not by object.
    Probe* kept = AddProbe(object, "kept");
    std::vector<Probe*> all;
    Probe* first = nullptr;
    auto* watcher = world().CreateObject("watcher")->AddComponent<QueryOnDestroy>();
    watcher->all = &all;
    watcher->first = &first;
    // Queued before watcher, so that doomed is already torn down when watcher's OnDestroy runs the
    // queries.
    world().DestroyComponent(doomed);
    world().DestroyComponent(watcher);
    Frames(1);
    EXPECT_EQ(all, (std::vector<Probe*>{kept}));
    EXPECT_EQ(first, kept);
}

}  // namespace
}  // namespace skyrun::test
