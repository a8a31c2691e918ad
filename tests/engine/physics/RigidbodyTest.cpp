/*
 * Checks how a Rigidbody2D and the transform of its object drive each other, and how body
 * settings, activation and hierarchy affect that. The tests set up a body, run frames and compare
 * the transform or the body's own values with simple motion sums, where 60 frames count as about
 * one second. The later tests cover settings made while inactive, which body a collider belongs
 * to, and the refusal of non-finite values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Assert.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class RigidbodyTest : public AppFixture {};

TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravityAndStopsFallingWithGravityScaleZero) {
    GameObject* head = world().CreateObject("Head");
    head->transform().SetPosition({0, 10, 0});
    auto* body = head->AddComponent<Rigidbody2D>();
    head->AddComponent<CircleCollider2D>(0.5f);
    Frames(30);
    // Half a second at gravity 20, the value CollisionTest reckons with, gives a drop of about 2.5
    // and a speed of about 10. The limits are loose, so they do not depend on the exact step.
    EXPECT_LT(head->transform().position().y, 9.0f);
    EXPECT_LT(body->velocity().y, -5.0f);

    body->SetGravityScale(0.0f);
    // A gravity scale of zero only ends the acceleration. The speed gained so far would carry the
    // head on, so it has to be cleared too.
    body->SetVelocity({0, 0});
    const float y = head->transform().position().y;
    Frames(30);
    EXPECT_FLOAT_EQ(head->transform().position().y, y);
    EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);
}

TEST_F(RigidbodyTest, SettingTheTransformMovesTheBody) {
    GameObject* head = world().CreateObject("Head");
    auto* body = head->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    head->AddComponent<CircleCollider2D>();
    Frames(1);
    head->transform().SetPosition({4, 3, 0});
    Frames(2);
    // One check reads the body and the other the transform: the body must have taken over the new
    // place, and the step must not have put the object back at the old one.
    EXPECT_FLOAT_EQ(body->position().x, 4.0f);
    EXPECT_FLOAT_EQ(head->transform().position().y, 3.0f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesWithItsVelocityAndIgnoresGravity) {
    GameObject* plane = world().CreateObject("Plane");
    auto* body = plane->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body->SetVelocity({3, 0});
    Frames(60);
    // One second at 3 units per second. A single step moves the body 0.05, so the tolerance allows
    // for about two steps.
    EXPECT_NEAR(plane->transform().position().x, 3.0f, 0.1f);
    EXPECT_FLOAT_EQ(plane->transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, BodyOfAChildMovesTheChildInsideItsParent) {
    GameObject* parent = world().CreateObject("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = world().CreateObject("Bomb", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 5});
    child->AddComponent<Rigidbody2D>()->SetVelocity({0, 10});
    child->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Frames(30);
    EXPECT_NEAR(child->transform().position().y, 5.0f, 0.2f);
    // The body moves in world space while the child stores a place relative to its parent. If the
    // world x of 10 were written back as the local x, the child would end up at 20.
    EXPECT_FLOAT_EQ(child->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(child->transform().position().z, 5.0f);  // depth is the object's own
}

TEST_F(RigidbodyTest, FixedRotationKeepsTheObjectsOwnTurnWhileFreeBodiesSpin) {
    // The spin is in degrees per second: one second at 90 takes the free head from 10 to about 100
    // degrees. The fixed head is given the same spin and must stay at 10.
    for (bool fixed : {true, false}) {
        GameObject* head = world().CreateObject("Head");
        head->transform().SetEulerAngles({0, 0, 10});
        auto* body = head->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetFixedRotation(fixed);
        body->SetAngularVelocity(90.0f);
        head->AddComponent<CircleCollider2D>();
        Frames(60);
        if (fixed)
            EXPECT_NEAR(head->transform().eulerAngles().z, 10.0f, 0.01f);
        else
            EXPECT_NEAR(head->transform().eulerAngles().z, 100.0f, 2.0f);
        // Both rounds place their head at the origin, so the first one has to be gone before the
        // second is made, or the two would overlap.
        Destroy(head);
        Frames(1);
    }
}

TEST_F(RigidbodyTest, VelocityAndSettingsSetBeforeActivationApplyWhenTheBodyStarts) {
    GameObject* bomb = world().CreateObject("Bomb");
    bomb->SetActive(false);
    auto* body = bomb->AddComponent<Rigidbody2D>();
    body->SetVelocity({0, 16});
    body->SetGravityScale(0.0f);
    // The velocity can be read back while the object is still inactive, so the component itself
    // has to hold it until the body starts.
    EXPECT_EQ(body->velocity(), Vec2(0, 16));
    bomb->SetActive(true);
    Frames(30);
    // Half a second at 16 units per second makes 8. With gravity left on, the bomb would end
    // clearly lower, so this covers the gravity scale set before activation as well.
    EXPECT_NEAR(bomb->transform().position().y, 8.0f, 0.3f);
    EXPECT_EQ(app.physics().bodyCount(), 1);
}

TEST_F(RigidbodyTest, ColliderBelongsToTheNearestEnabledBodyUpItsHierarchy) {
    GameObject* tank = world().CreateObject("Tank");
    auto* first = tank->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    // With two enabled bodies on one object, the one added first gets the colliders. The turret
    // has no body yet, so its collider looks further up and finds the tank's.
    auto* second = tank->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* hull = tank->AddComponent<CircleCollider2D>();
    GameObject* turret = world().CreateObject("Turret", &tank->transform());
    auto* gun = turret->AddComponent<CircleCollider2D>();
    Frames(1);
    EXPECT_EQ(hull->attachedRigidbody(), first);
    EXPECT_EQ(gun->attachedRigidbody(), first);

    first->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(hull->attachedRigidbody(), second);
    first->SetEnabled(true);  // first on the object again, so it takes the colliders back
    Frames(1);
    EXPECT_EQ(hull->attachedRigidbody(), first);
    EXPECT_EQ(gun->attachedRigidbody(), first);

    // A body on the turret itself is nearer than the tank's, so it takes over the gun while the
    // hull stays with the first body.
    auto* own = turret->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    Frames(1);
    EXPECT_EQ(gun->attachedRigidbody(), own);
    EXPECT_EQ(hull->attachedRigidbody(), first);
    // The turret leaves the tank before its own body is switched off. Still parented, the gun
    // would fall back to the tank's body instead of having none.
    turret->transform().SetParent(nullptr);
    own->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(gun->attachedRigidbody(), nullptr);
    EXPECT_EQ(hull->attachedRigidbody(), first);
}

TEST_F(RigidbodyTest, NonFiniteValuesAreAnAssertAndLeaveTheBodyMovingAsBefore) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    GameObject* head = world().CreateObject("Head");
    auto* body = head->AddComponent<Rigidbody2D>();
    head->AddComponent<CircleCollider2D>(0.5f);
    body->SetGravityScale(0.0f);
    body->SetVelocity({1, 0});
    Frames(1);
    // The cases run one after another on the same body. A bad value that was kept would therefore
    // also spoil the cases after it.
    const struct {
        const char* what;
        std::function<void()> set;
    } cases[] = {
        {"velocity", [&] { body->SetVelocity({nan, 0}); }},
        {"force", [&] { body->AddForce({0, inf}, ForceMode2D::Impulse); }},
        {"spin", [&] { body->SetAngularVelocity(nan); }},
        {"gravity", [&] { body->SetGravityScale(inf); }},
        {"mass", [&] { body->SetMass(nan); }},
        {"drag", [&] { body->SetDrag(nan); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case counts only the asserts of that one call and the frame
        // after it. Exactly one means that the setter complained and the step that followed did
        // not.
        AssertRecorder asserts;
        c.set();
        // The step gives a wrongly stored value the chance to reach the velocity and the
        // transform. A bad mass or drag would not show before that.
        Frames(1);
        EXPECT_EQ(asserts.Count(), 1);
        EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
        EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
        EXPECT_TRUE(IsFinite(head->transform().position()));
    }
}

}  // namespace
}  // namespace skyrun::test
