// The arena camera's follow, its swoop on death and its field of view, and the on-screen
// joystick's knob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/arena/AnalogJoystick.h"
#include "game/arena/CameraController.h"
#include "game/arena/LevelFixture.h"

namespace skyrun::test {
namespace {

class ArenaCameraTest : public LevelFixture {
protected:
    // The rig carries the CameraController and follows the head; the camera that draws sits below
    // it and has its own local offset.
    Transform& Rig() const { return game->wiring.cameraController->transform(); }
    // Holds the head at `at` for `seconds`, so the camera settles on it.
    void HoldHead(Vec3 at, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            // Position and velocity are both reset each frame: with the position alone, speed from
            // gravity would keep building up and pull the head away within the frame.
            player->transform().SetPosition(at);
            player->myRigidBody->SetVelocity({0.0f, 0.0f});
            Frames(1);
        }
    }
};

TEST_F(ArenaCameraTest, TheCameraHeadsForAThirdOfTheHeadsSidewaysAndClimbsBackAndTilts) {
    StartLevel();
    CameraController& camera = *game->wiring.cameraController;
    // The target is a plain calculation from the head's position: x is 6 / 3 = 2. The rig only
    // approaches it over time, hence the six seconds of holding before its real position is
    // compared.
    const Vec3 target = camera.AliveTarget({6.0f, 7.0f, 0.0f});
    EXPECT_NEAR(target.x, 2.0f, 1e-5f);
    EXPECT_NEAR(target.y, 2.0f, 1e-5f);
    EXPECT_NEAR(target.z, -11.5f, 1e-5f);
    EXPECT_NEAR(camera.AliveTilt({6.0f, 7.0f, 0.0f}), -5.95f, 1e-5f);
    HoldHead({6.0f, 7.0f, 0.0f}, 6.0f);
    const Vec3 at = Rig().position();
    EXPECT_NEAR(at.x, 2.0f, 0.01f);
    EXPECT_NEAR(at.y, 2.0f, 0.01f);
    EXPECT_NEAR(at.z, -11.5f, 0.01f);
    const Vec3 turned = EulerAngles(Rig().rotation());
    // Angles are read back between 0 and 360, so a tilt of -5.95 shows as 354.05.
    EXPECT_NEAR(turned.x, 360.0f - 5.95f, 0.05f);
}

TEST_F(ArenaCameraTest, OnDeathTheCameraSwoopsInBesideTheHeadTowardTheMiddle) {
    struct Case {
        float x;
        float expectedX;
    };
    // A head in the middle or left of it gets the camera 2.24 to its right, one on the right gets
    // it 2.5 to its left: -5 gives -2.76 and 7 gives 4.5. The rows 0 and 0.1 pin the point where
    // the side changes.
    for (const Case c : {Case{0.0f, 2.24f}, Case{0.1f, 0.1f - 2.5f}, Case{-5.0f, -5.0f + 2.24f},
                         Case{7.0f, 4.5f}}) {
        SCOPED_TRACE(c.x);
        StartLevel();
        HoldHead({c.x, 5.0f, 0.0f}, 0.1f);
        game->DebugKill();
        Seconds(1.0f);
        const Vec3 at = Rig().position();
        EXPECT_NEAR(at.x, c.expectedX, 1e-3f);
        EXPECT_NEAR(at.y, 5.0f - 0.7f, 0.02f);
        EXPECT_NEAR(at.z, -6.0f, 1e-3f);
        // A unit quaternion with w of 1 or -1 is no rotation at all; both signs mean the same,
        // hence the abs.
        EXPECT_NEAR(std::abs(Rig().rotation().w), 1.0f, 1e-4f) << "no rotation";
        EXPECT_EQ(CameraController::DeadTarget({c.x, 5.0f, 0.0f}).x, c.expectedX);
    }
}

TEST_F(ArenaCameraTest, TheShakeMovesTheCameraBelowTheRigNotTheRig) {
    StartLevel();
    // Long enough for the follow to come to rest, so that movement of the rig after the hit could
    // only come from the shake.
    HoldHead({0.0f, 5.0f, 0.0f}, 4.0f);
    const Vec3 settled = Rig().position();
    game->HitShake();
    // Six frames, so the offset is read while the shake is still running.
    HoldHead({0.0f, 5.0f, 0.0f}, 0.1f);
    Transform& view = Camera::main()->transform();
    EXPECT_NE(&view, &Rig());
    // The two axes are added up because a shake can pass close to zero on one of them at the
    // moment it is read.
    EXPECT_GT(std::abs(view.localPosition().x) + std::abs(view.localPosition().y), 0.05f);
    EXPECT_NEAR(Rig().position().x, settled.x, 1e-3f) << "the follow is not disturbed";
}

TEST_F(ArenaCameraTest, TheHeadStaysInViewAtTheArenasEdgesOn4By3AsOn16By9) {
    struct Screen {
        int width, height;
    };
    for (const Screen size : {Screen{1920, 1080}, Screen{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // The size is set before the level starts, so the level's camera is set up for this
        // aspect.
        input.Resize(size.width, size.height);
        StartLevel();
        for (const Vec3 head : {Vec3(9.0f, 11.0f, 0.0f), Vec3(-9.0f, 11.0f, 0.0f),
                                Vec3(9.0f, 1.5f, 0.0f), Vec3(-9.0f, 1.5f, 0.0f)}) {
            SCOPED_TRACE(testing::Message() << head.x << ", " << head.y);
            HoldHead(head, 6.0f);
            const float r = 0.6f;  // the head's radius
            // Two opposite corners of the box around the head. For a head at (9, 11) they are
            // (9.6, 11.6) and (8.4, 10.4), so both the outer and the inner side are checked on
            // each axis.
            for (const Vec3 edge : {head + Vec3(r, r, 0), head - Vec3(r, r, 0)}) {
                const Vec3 v = Camera::main()->WorldToViewportPoint(edge);
                EXPECT_GT(v.x, 0.0f);
                EXPECT_LT(v.x, 1.0f);
                EXPECT_GT(v.y, 0.0f);
                EXPECT_LT(v.y, 1.0f);
            }
        }
    }
}

// Every aspect the game is played at: 4:3, 16:9 and 21:9.
struct Aspect {
    int width, height;
};
constexpr Aspect kAspects[] = {{1024, 768}, {1920, 1080}, {2560, 1080}};

bool InView(Vec3 world) {
    const Vec3 v = Camera::main()->WorldToViewportPoint(world);
    // Viewport coordinates run from 0 to 1 across the screen. The depth is checked too, because a
    // point behind the camera can also land in that range.
    return v.z > 0.0f && v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f;
}

// The four corners of what `object` draws itself.
bool DrawnBoxInView(const GameObject& object) {
    Vec3 corners[4];
    // The object itself must have a SpriteRenderer, which is why the tests pass the head's Body
    // child and not the player.
    object.GetComponent<SpriteRenderer>()->WorldCorners(corners);
    for (const Vec3 corner : corners)
        if (!InView(corner)) return false;
    return true;
}

TEST_F(ArenaCameraTest, AClimbWithBothHalvesKeepsTheHeadTheGroundAndTheTopStarInView) {
    // The plain head, and one with the fastest follower's speed.
    for (const float speed : {12.0f, 12.0f * 1.2659f})
        for (const Aspect size : kAspects) {
            for (const float x : {-9.0f, -4.5f, 0.0f, 4.5f, 9.0f}) {
                SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " at x " << x
                                                << ", speed " << speed);
                input.Resize(size.width, size.height);
                StartLevel();
                // Set after StartLevel, which provides the player this row flies.
                player->speed = speed;
                HoldHead({x, 1.0f, 0.0f}, 3.0f);
                const GameObject* head = &player->transform().Find("Body")->gameObject();
                // One finger in each half of the screen: on 1920 pixels they press at 1440 and
                // 480. Holding both makes the head climb.
                const Vec2 right{static_cast<float>(size.width) * 0.75f, 400.0f};
                const Vec2 left{static_cast<float>(size.width) * 0.25f, 400.0f};
                input.TouchDown(0, right);
                input.TouchDown(1, left);
                // Misses are counted and checked once at the end, so a bad stretch gives one
                // message with its length and not one per frame.
                int headOut = 0, groundOut = 0, starOut = 0;
                float highest = 0.0f;
                // Five seconds are 300 frames. Head and ground are checked in all of them, the
                // star only in the last 120, when the climb is over.
                for (int frame = 0; frame < 5 * 60; ++frame) {
                    Frames(1);
                    const Vec3 at = player->transform().position();
                    highest = std::max(highest, at.y);
                    if (!DrawnBoxInView(*head)) ++headOut;
                    // The ground point straight below the head, at height 0.
                    if (!InView({at.x, 0.0f, 0.0f})) ++groundOut;
                    // Settled at the top, a star there is in sight too.
                    if (frame >= 3 * 60 &&
                        !(InView({at.x, 11.1f + 0.5f, 0.0f}) && InView({at.x, 11.1f - 0.5f, 0.0f})))
                        ++starOut;
                }
                // The input outlives the level, so fingers left down would still be pressing when
                // the next row starts.
                input.TouchUp(0, right);
                input.TouchUp(1, left);
                // Guards the counts below: a head that never got to the top would pass them
                // without testing the hardest view.
                EXPECT_GT(highest, 11.5f) << "the head climbed past the ceiling";
                EXPECT_EQ(headOut, 0) << "frames with the head's drawing out of view";
                EXPECT_EQ(groundOut, 0) << "frames with the ground out of view";
                EXPECT_EQ(starOut, 0) << "frames at the top with a star at 11.1 out of view";
            }
        }
}

TEST_F(ArenaCameraTest, TheDeathSwoopFramesTheHeadOnEveryAspect) {
    for (const Aspect size : kAspects) {
        for (const Vec3 at :
             {Vec3(-9.0f, 1.0f, 0.0f), Vec3(0.0f, 6.0f, 0.0f), Vec3(9.0f, 11.0f, 0.0f)}) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << " at " << at.x << ", " << at.y);
            input.Resize(size.width, size.height);
            StartLevel();
            HoldHead(at, 0.5f);
            game->DebugKill();
            for (int frame = 0; frame < 60; ++frame) {
                // Keeps the dead head from falling, so the swoop is judged against a known point.
                player->transform().SetPosition(at);
                Frames(1);
            }
            const GameObject* head = &player->transform().Find("Body")->gameObject();
            EXPECT_TRUE(DrawnBoxInView(*head));
            const Vec3 centre = Camera::main()->WorldToViewportPoint(at);
            // Accepts a height from 0.25 to 0.75 of the screen.
            EXPECT_NEAR(centre.y, 0.5f, 0.25f) << "the head is near the middle, not at an edge";
        }
    }
}

class AnalogJoystickTest : public AppFixture {
protected:
    AnalogJoystickTest() {
        GameObject* base = world().CreateObject("Joystick");
        base->AddComponent<RectTransform>();
        GameObject* knob = world().CreateObject("Knob", &base->transform());
        stick = base->AddComponent<AnalogJoystick>();
        // The knob is hooked up before the first frame runs, so the stick never updates without
        // one.
        stick->controllerTransform = knob->AddComponent<RectTransform>();
        Frames(1);
    }
    Vec2 Knob() const { return stick->controllerTransform->anchoredPosition(); }
    AnalogJoystick* stick = nullptr;
};

TEST_F(AnalogJoystickTest, TheKnobRestsAtItsRadiusAndTheDeadZoneGivesNoDirection) {
    struct Case {
        const char* name;
        Vec2 dragged;
        Vec2 knob;
        Vec3 direction;  // with a sensitivity of 2
    };
    // The offset is cut to a length of 100 with its direction kept, then multiplied by the
    // sensitivity: (-90, 120) is 150 long, so it shrinks by 2/3 to (-60, 80) and gives (-120,
    // 160). In the last row the knob still moves 4 units, but the direction stays zero.
    const Case cases[] = {
        {"150 units right", {150.0f, 0.0f}, {100.0f, 0.0f}, {200.0f, 0.0f, 0.0f}},
        {"150 units up-left", {-90.0f, 120.0f}, {-60.0f, 80.0f}, {-120.0f, 160.0f, 0.0f}},
        {"inside the radius", {30.0f, -40.0f}, {30.0f, -40.0f}, {60.0f, -80.0f, 0.0f}},
        {"4 units away", {0.0f, 4.0f}, {0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each drag is measured from the centre and replaces the one before, so the rows can share
        // one stick.
        stick->DragKnob(c.dragged);
        EXPECT_NEAR(Knob().x, c.knob.x, 1e-3f);
        EXPECT_NEAR(Knob().y, c.knob.y, 1e-3f);
        const Vec3 direction = stick->GetControllerDirection(2.0f);
        EXPECT_NEAR(direction.x, c.direction.x, 1e-3f);
        EXPECT_NEAR(direction.y, c.direction.y, 1e-3f);
    }
}

TEST_F(AnalogJoystickTest, ItAppearsUnderTheFingerFollowsItAndCentresOnRelease) {
    // The press point becomes the stick's centre, so the move below counts as 150 units to the
    // right. A frame follows each event so that the stick sees it.
    input.MouseDown(MouseButton::Left, {400.0f, 300.0f});
    Frames(1);
    EXPECT_TRUE(stick->isEnable);
    input.MouseMove({400.0f + 150.0f, 300.0f});
    Frames(1);
    EXPECT_NEAR(Knob().x, 100.0f, 1e-3f) << "clamped to the radius";
    input.MouseUp(MouseButton::Left, {550.0f, 300.0f});
    Frames(1);
    EXPECT_FALSE(stick->isEnable);
    EXPECT_EQ(Knob(), Vec2(0.0f, 0.0f));
    // Because this value survives the release, it cannot tell whether the stick is held; isEnable
    // does that, and the direction below is zero again.
    EXPECT_NEAR(stick->clampMagnitude.x, 100.0f, 1e-3f) << "the last offset is kept";
    EXPECT_EQ(stick->GetControllerDirection(1.0f), Vec3(0.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace skyrun::test
