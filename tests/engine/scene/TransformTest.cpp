/*
 * Checks the pose arithmetic and hierarchy rules of transforms, along with the handles and
 * component searches that work on the same tree. Each test builds a few objects in the fixture's
 * world, changes a local or world value and reads back what should follow from it. Poses, parents
 * and active state are read straight after the change with no frame between; only the test of
 * destruction has to step one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Assert.h"

#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Compares each axis on its own with a small tolerance, because rotations go through float sines
// and cosines and rarely land on the exact number.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public AppFixture {};

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    Transform& parent = world().CreateObject("p")->transform();
    Transform& child = world().CreateObject("c", &parent)->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {10, 2, 0});  // x axis turned onto y, doubled
    // A transform's own position is the origin of its own space, whatever its parents do to it.
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    // The inverse undoes the steps in reverse order: (10, 2, 0) less the position is (0, 2, 0),
    // turned back by 90 degrees (2, 0, 0), and halved (1, 0, 0).
    ExpectNear(parent.InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    Transform& parent = world().CreateObject("p")->transform();
    parent.SetPosition({5, 5, 0});
    Transform& kept = world().CreateObject("kept")->transform();
    kept.SetPosition({1, 1, 0});
    // With true the object stays where it is in the world, so its local position is worked out
    // anew: 1 - 5 = -4 on x and y.
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {1, 1, 0});
    ExpectNear(kept.localPosition(), {-4, -4, 0});

    Transform& local = world().CreateObject("local")->transform();
    local.SetPosition({1, 1, 0});
    // With false the local numbers are kept and read in the new parent's space, so the object
    // jumps to 1 + 5 = 6.
    local.SetParent(&parent, false);
    ExpectNear(local.localPosition(), {1, 1, 0});
    ExpectNear(local.position(), {6, 6, 0});
}

TEST_F(TransformTest, ChildrenKeepOrderAndFindFollowsNamePaths) {
    Transform& root = world().CreateObject("root")->transform();
    Transform& a = world().CreateObject("a", &root)->transform();
    world().CreateObject("b", &root);
    Transform& deep = world().CreateObject("deep", &a)->transform();
    EXPECT_EQ(root.childCount(), 2);
    EXPECT_EQ(root.GetChild(0), &a);
    // The path starts below the transform it is called on, so root's own name is not part of it.
    EXPECT_EQ(root.Find("a/deep"), &deep);
    EXPECT_EQ(root.Find("a/missing"), nullptr);
    EXPECT_EQ(root.Find("b")->gameObject().name(), "b");
    // Moves a from index 0 to the end; b takes its place at 0.
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &a);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& root = world().CreateObject("root")->transform();
    Transform& child = world().CreateObject("child", &root)->transform();
    LogCapture capture;
    // Accepting this would close a loop between the two, and any walk up the parents would never
    // end. The call is refused with a warning and root keeps no parent.
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(capture.CountWarnings("SetParent"), 1);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy) {
    GameObject* hidden = world().CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* object = world().CreateObject("o");
    object->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(object->activeInHierarchy());
    // The object's own active flag was never touched, so leaving the hidden parent is enough to
    // bring it back.
    object->transform().SetParent(nullptr);
    EXPECT_TRUE(object->activeInHierarchy());
}

TEST_F(TransformTest, RefReadsEmptyAfterDestroyAndSlotReuseDoesNotRevive) {
    Ref<GameObject> first(world().CreateObject("first"));
    world().Destroy(first.Get());
    // Destroy leaves the object in place until the frame ends; without this step the handle would
    // still read alive.
    Frames(1);
    // If this object takes the room the first one left, a handle that remembered nothing but the
    // place would now read the new object as the old one.
    Ref<GameObject> second(world().CreateObject("second"));
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_FALSE(Ref<GameObject>().IsAlive());
}

TEST_F(TransformTest, ComponentQueriesFindDepthFirstAndSkipInactive) {
    struct Marker : Component {};
    GameObject* root = world().CreateObject("root");
    GameObject* first = world().CreateObject("first", &root->transform());
    GameObject* nested = world().CreateObject("nested", &first->transform());
    GameObject* second = world().CreateObject("second", &root->transform());
    Marker* inNested = nested->AddComponent<Marker>();
    second->AddComponent<Marker>();
    // The search goes down through first to nested before it turns to second, so the deeper marker
    // wins over the shallower one.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), inNested);
    // This switches off nested as well, since it lies below, and the search then comes to the
    // marker on second.
    first->SetActive(false);
    EXPECT_NE(root->GetComponentInChildren<Marker>(), inNested);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), inNested);
    EXPECT_EQ(world().FindObjectsOfType<Marker>().size(), 1u);
    // The search upward begins at the object itself, and here it finds the marker although nested
    // is inactive through its parent.
    EXPECT_EQ(nested->GetComponentInParent<Marker>(), inNested);
}

TEST_F(TransformTest, NonFiniteValuesAreAnAssertAndLeaveThePoseAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Transform& parent = world().CreateObject("p")->transform();
    Transform& t = world().CreateObject("t", &parent)->transform();
    // A starting pose that differs from the default in position, scale and rotation, so that a
    // setter which stored part of a bad value, or reset the pose, would show.
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({2, 2, 1});
    const Quat turn = Euler(0, 0, 30);
    t.SetLocalRotation(turn);
    // Each entry feeds one setter a value it must refuse. The world rotation is the odd one: all
    // zeros is finite, but a quaternion of zero length cannot be normalised into a rotation.
    const struct {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"local position", [&] { t.SetLocalPosition({nan, 0, 0}); }},
        {"world position", [&] { t.SetPosition({0, inf, 0}); }},
        {"local scale", [&] { t.SetLocalScale({1, 1, nan}); }},
        {"local rotation", [&] { t.SetLocalRotation(Quat(nan, 0, 0, 1)); }},
        {"world rotation", [&] { t.SetRotation(Quat(0, 0, 0, 0)); }},
        {"euler angles", [&] { t.SetLocalEulerAngles({0, 0, inf}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the count below belongs to this setter alone.
        AssertRecorder asserts;
        c.set();
        EXPECT_EQ(asserts.Count(), 1);
        ExpectNear(t.localPosition(), {1, 2, 3});
        ExpectNear(t.localScale(), {2, 2, 1});
        // The dot product of two unit quaternions is 1 when they are the same, which checks the
        // four components in one number.
        EXPECT_NEAR(glm::dot(t.localRotation(), turn), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace skyrun::test
