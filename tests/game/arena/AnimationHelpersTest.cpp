// The operations animations call on the scene: timed removal, re-parenting a shot back to its
// gun, hiding objects and switching sprites.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/arena/AnimationCustomEvents.h"
#include "game/arena/Destroy.h"
#include "game/arena/SpriteAnimatorScript.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Builds bare objects in the fixture's world and checks them after a set number of frames. Whether
// an object still exists is asked through a Ref, because a raw pointer would dangle once the
// object is removed.
class AnimationHelpersTest : public AppFixture {
protected:
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return world().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    bool Exists(const Ref<GameObject>& object) { return static_cast<bool>(object); }
};

TEST_F(AnimationHelpersTest, DestroyRemovesAtOnceWithoutADelayAndLaterWithOne) {
    struct Case {
        float delay;
        int framesAlive;
    };
    // Zero and negative delays both mean removal within the first frame. Half a second is 30
    // frames at 60 per second, so that object is still there after frame 1 and gone after 1 + 31 =
    // 32 frames.
    for (const Case c : {Case{0.0f, 0}, Case{-1.0f, 0}, Case{0.5f, 30}}) {
        GameObject* object = Make("Puff");
        auto* destroy = object->AddComponent<anim::Destroy>();
        destroy->delay = c.delay;
        destroy->autoDestroy = true;
        Ref<GameObject> ref = object;
        Frames(1);
        EXPECT_EQ(Exists(ref), c.framesAlive > 0) << c.delay;
        Frames(c.framesAlive + 1);
        EXPECT_FALSE(Exists(ref)) << c.delay;
    }
}

TEST_F(AnimationHelpersTest, DestroyParentRemovesTheParentWithTheChild) {
    GameObject* parent = Make("Box");
    GameObject* child = Make("Lid", parent);
    child->AddComponent<anim::Destroy>();
    // autoDestroy is left at its default here, and both objects must outlive this frame because
    // the lines below still use the raw pointers.
    Frames(1);
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    // The handler is reached by its name as a string, so renaming it breaks this call. The child's
    // component asks for the removal, and the child goes along with its parent.
    EXPECT_TRUE(child->GetComponent<anim::Destroy>()->CallEvent("DestroyParentObject"));
    Frames(1);
    EXPECT_FALSE(Exists(parentRef));
    EXPECT_FALSE(Exists(childRef));
}

TEST_F(AnimationHelpersTest, ShotGoesBackUnderItsGunInTheStartingPoseWhateverItWasDetachedIn) {
    GameObject* gun = Make("Gun");
    gun->transform().SetPosition({2.0f, 1.0f, 0.0f});
    GameObject* shot = Make("Shot");
    // Place, turn and scale are all odd, one scale even negative, so anything carried over from
    // before the re-parenting shows up in the checks below.
    shot->transform().SetPosition({-5.0f, 4.0f, 0.0f});
    shot->transform().SetEulerAngles({0.0f, 0.0f, 33.0f});
    shot->transform().SetLocalScale({3.0f, -2.0f, 1.0f});
    auto* events = shot->AddComponent<AnimationCustomEvents>();
    events->objectToDeactive = shot;
    events->newParent = gun;
    Frames(1);
    ASSERT_TRUE(events->CallEvent("DeactiveAndChangeParent"));
    EXPECT_EQ(shot->transform().parent(), &gun->transform());
    // The pose is local to the gun. With the gun at (2, 1, 0), unturned and unscaled, (7, 0, 0)
    // puts the shot at (9, 1, 0) in the world.
    EXPECT_EQ(shot->transform().localPosition(), Vec3(7.0f, 0.0f, 0.0f));
    EXPECT_NEAR(shot->transform().localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(shot->transform().localScale(), Vec3(1.0f));
    EXPECT_FALSE(shot->activeSelf());
}

TEST_F(AnimationHelpersTest, ShotWhoseGunIsGoneIsRemovedInsteadOfLeftBehind) {
    GameObject* gun = Make("Gun");
    GameObject* shot = Make("Shot");
    auto* events = shot->AddComponent<AnimationCustomEvents>();
    events->objectToDeactive = shot;
    events->newParent = gun;
    Ref<GameObject> shotRef = shot;
    // The frame that follows carries out the removal, so newParent refers to a gun that is already
    // gone when the event runs.
    Destroy(gun);
    Frames(1);
    events->DeactiveAndChangeParent();
    Frames(1);
    EXPECT_FALSE(Exists(shotRef));
}

TEST_F(AnimationHelpersTest, DeactiveObjectsHidesEachListedObjectAndSkipsRemovedOnes) {
    GameObject* holder = Make("Holder");
    GameObject* a = Make("A");
    GameObject* b = Make("B");
    GameObject* gone = Make("Gone");
    auto* events = holder->AddComponent<AnimationCustomEvents>();
    // The removed object stands between the two live ones, so a loop that stopped at it would
    // leave B active.
    events->objectsToDeactive = {a, gone, b};
    Destroy(gone);
    Frames(1);
    events->DeactiveObjects();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(AnimationHelpersTest, SpriteScriptTouchesTheRendererOnlyWhenTheSelectionChanges) {
    GameObject* object = Make("Face");
    auto* renderer = object->AddComponent<SpriteRenderer>(SpriteDef{.sprite = "faces/a"});
    auto* script = object->AddComponent<SpriteAnimatorScript>();
    script->sprites = {"faces/a", "faces/b"};
    Frames(1);
    script->selectedSprite = "faces/b";
    Frames(1);
    EXPECT_EQ(renderer->sprite(), "faces/b");
    // Something else shows another image: an unchanged selection leaves it alone.
    renderer->SetSprite("faces/other");
    Frames(3);
    EXPECT_EQ(renderer->sprite(), "faces/other");
    // Unlike a change of the field, which waits for the next frame, SetSprite acts at once and
    // keeps selectedSprite in step with the renderer.
    script->SetSprite(0);
    EXPECT_EQ(renderer->sprite(), "faces/a");
    EXPECT_EQ(script->selectedSprite, "faces/a");
    script->SetSprite(5);
    EXPECT_EQ(renderer->sprite(), "faces/a") << "an index past the list changes nothing";
}

}  // namespace
}  // namespace skyrun::test
