/*
 * Exercises scene switching and template instantiation against a live world. Two tiny scenes are
 * registered, each a function that puts one named object into the world, so finding "first object"
 * or "second object" tells which scene is loaded. A change asked for with LoadScene is held until
 * the frame ends, so the tests ask, step with Frames and then look. Ref handles stand in where an
 * object may be gone by the time it is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "support/AppFixture.h"
#include "support/Probe.h"

namespace skyrun::test {
namespace {

class SceneTest : public AppFixture {
protected:
    void SetUp() override {
        SceneManager::Register("First", [](World& w) { w.CreateObject("first object"); });
        SceneManager::Register("Second", [](World& w) { w.CreateObject("second object"); });
        // Called between frames, this loads at once, so the test bodies start with First active
        // and its object in place.
        world().LoadSceneNow("First");
    }
};

TEST_F(SceneTest, LoadSceneTakesEffectAfterTheFrameAndReplacesObjects) {
    // A plain pointer would dangle once the scene is replaced; the Ref can still be asked whether
    // its object lives.
    Ref<GameObject> old(world().Find("first object"));
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(old.IsAlive());
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_FALSE(old.IsAlive());
    EXPECT_NE(world().Find("second object"), nullptr);
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsTheWholeTree) {
    GameObject* music = world().CreateObject("music");
    GameObject* child = world().CreateObject("track", &music->transform());
    SceneManager::DontDestroyOnLoad(*child);  // marks its root
    // The mark was put on the child, but the root is watched: had only the child been kept, this
    // handle would read dead.
    Ref<GameObject> musicRef(music);
    SceneManager::LoadScene("Second");
    Frames(1);
    EXPECT_TRUE(musicRef.IsAlive());
    EXPECT_EQ(music->transform().childCount(), 1);
}

TEST_F(SceneTest, TimeSinceLevelLoadRestartsOnLoad) {
    Frames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-4f);
    SceneManager::LoadScene("Second");
    // The load happens at the end of this frame, so the level clock reads 0 here and the next 6
    // frames bring it to 6/60 = 0.1 s.
    Frames(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-4f);
    // The overall clock runs on through the load: 30 + 1 + 6 = 37 frames.
    EXPECT_NEAR(Time::time(), 37.0f / 60.0f, 1e-4f);
}

TEST_F(SceneTest, UnknownSceneIsIgnoredWithAWarning) {
    LogCapture capture;
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_EQ(capture.CountWarnings("Nowhere"), 1);
}

TEST_F(SceneTest, InstantiateBuildsAtTheWorldPoseAndAwakesAfterBuilding) {
    Template::Register("Balloon", [&](GameObject& root) {
        auto* probe = root.AddComponent<Probe>();
        probe->journal = &journal;
        world().CreateObject("string", &root.transform())->transform().SetLocalPosition({0, -1, 0});
        // Set last on purpose. An Awake run from within AddComponent would come before the label
        // and the journal pointer are set, so the entry checked below proves that Awake waited for
        // the builder to finish.
        probe->label = "set by builder";
    });
    Transform& holder = world().CreateObject("holder")->transform();
    holder.SetPosition({1, 0, 0});
    GameObject* balloon =
        Instantiate(Template::Find("Balloon"), {3, 4, 0}, Euler(0, 0, 0), &holder);
    EXPECT_EQ(balloon->transform().parent(), &holder);
    // The pose is given in world space: x stays 3 instead of becoming 4 under the holder at x = 1.
    // The string hangs 1 below, at y = 4 - 1 = 3.
    EXPECT_NEAR(balloon->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(balloon->transform().Find("string")->position().y, 3.0f, 1e-5f);
    EXPECT_EQ(journal.front(), "set by builder.Awake");
    // Templates outlive the test; later tests that build every template must not reach this
    // test's journal.
    Template::Register("Balloon", [](GameObject&) {});
}

TEST_F(SceneTest, MissingTemplateGivesAnEmptyObjectAndAWarning) {
    LogCapture capture;
    GameObject* object = Instantiate(Template::Find("No Such Thing"), {0, 0, 0}, IdentityQuat());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->components().empty());
    EXPECT_GE(capture.CountWarnings("No Such Thing"), 1);
}

// Loads a scene at once from inside its Update, as a careless menu button might. What it saw
// goes to the test: the component itself is gone with its scene after the frame.
struct LoadSeen {
    // What LoadSceneNow returned; it is true even when the load is put off to the end of the
    // frame.
    bool result = false;
    bool ownObjectAfter = false;
};

class LoadsNowInUpdate : public Component {
public:
    // Not owned, and used without a check, so it must be set before the first Update and outlive
    // the component.
    LoadSeen* seen = nullptr;
    void Update() override {
        seen->result = gameObject().world().LoadSceneNow("Second");
        seen->ownObjectAfter = gameObject().world().Find("first object") != nullptr;
    }
};

TEST_F(SceneTest, LoadSceneNowInsideAFrameIsAnAssertAndWaitsForTheFrameToEnd) {
    AssertRecorder asserts;
    LoadSeen seen;
    world().Find("first object")->AddComponent<LoadsNowInUpdate>()->seen = &seen;
    Frames(1);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_TRUE(seen.result);
    EXPECT_TRUE(seen.ownObjectAfter);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_NE(world().Find("second object"), nullptr);
    // Between frames it loads at once, without an assert.
    EXPECT_TRUE(world().LoadSceneNow("First"));
    EXPECT_NE(world().Find("first object"), nullptr);
    // The recorder still holds the assert from the frame above; the count staying at 1 shows the
    // second load added none.
    EXPECT_EQ(asserts.Count(), 1);
}

}  // namespace
}  // namespace skyrun::test
