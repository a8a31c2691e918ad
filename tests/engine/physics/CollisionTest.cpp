/*
 * Drops a ball with a dynamic body onto a bodiless floor and checks what both sides are told,
 * first for solid contact and then with the floor as a trigger. The fixture puts a ContactRecorder
 * on both objects; the two write to one shared journal, and they also keep the solid collisions
 * they receive. The tests run frames first and then read the journal, the stored collisions and
 * the ball's position and speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

using ::testing::UnorderedElementsAre;

class CollisionTest : public AppFixture {
protected:
    // A ball dropping onto a wide static floor whose top is at y = 0.
    void SetUp() override {
        floor = world().CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider2D>(Vec2(20, 1));
        floorRecorder = floor->AddComponent<ContactRecorder>(&journal, "Floor");
        ball = world().CreateObject("Ball");
        // With radius 0.5 the ball's lowest point starts at y = 1.5, so it falls 1.5 units and
        // comes to rest with its centre at 0.5.
        ball->transform().SetPosition({0, 2, 0});
        body = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>(0.5f);
        ballRecorder = ball->AddComponent<ContactRecorder>(&journal, "Ball");
    }

    GameObject* floor = nullptr;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
    ContactRecorder* floorRecorder = nullptr;
    ContactRecorder* ballRecorder = nullptr;
};

TEST_F(CollisionTest, SolidCollisionReportsEnterOnceToBothSidesAndStopsTheBall) {
    // The fall takes about sqrt(2 * 1.5 / 20) = 0.39 seconds, so most of these two seconds are
    // spent resting on the floor. A contact reported again on later steps would show up as extra
    // journal lines.
    Frames(120);
    EXPECT_THAT(journal, UnorderedElementsAre("Ball hit Floor", "Floor hit Ball"));
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
}

TEST_F(CollisionTest, CollisionCarriesOtherSideContactPointAndApproachSpeed) {
    Frames(120);
    ASSERT_EQ(ballRecorder->collisions.size(), 1u);
    const Collision2D& hit = ballRecorder->collisions.front();
    // Seen from the ball, collider() is the other side's collider and otherCollider() is the
    // ball's own. rigidbody() is the other side's body, null here because the floor has none.
    EXPECT_EQ(&hit.gameObject(), floor);
    EXPECT_EQ(hit.collider(), floor->GetComponent<Collider2D>());
    EXPECT_EQ(hit.otherCollider(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 0.01f);  // from the floor toward the ball
    // Falling 1.5 units under gravity 20: the floor comes up at about sqrt(2 * 20 * 1.5).
    EXPECT_NEAR(hit.relativeVelocity().y, 7.7f, 0.6f);

    ASSERT_EQ(floorRecorder->collisions.size(), 1u);
    // The floor's copy of the same contact is mirrored: it names the ball's body, and the relative
    // velocity changes sign.
    EXPECT_EQ(floorRecorder->collisions.front().rigidbody(), body);
    EXPECT_NEAR(floorRecorder->collisions.front().relativeVelocity().y, -7.7f, 0.6f);
}

TEST_F(CollisionTest, ResizingATouchingColliderDoesNotReportASecondEnter) {
    Frames(120);
    journal.clear();
    // Only the width changes, so the floor's top stays at y = 0 and the ball keeps touching it.
    // The journal was cleared after the landing, so a line in it now could only come from the
    // resize.
    floor->GetComponent<BoxCollider2D>()->SetSize({21, 1});
    Frames(10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CollisionTest, TriggerFloorLetsTheBallFallThrough) {
    floor->GetComponent<Collider2D>()->SetIsTrigger(true);
    // One second of free fall covers about 10 units, from y = 2 to about -8. That is far past the
    // floor, which is 1 unit thick, so both the enter and the exit must have been reported.
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
    EXPECT_THAT(journal, UnorderedElementsAre("Ball enter Floor", "Floor enter Ball",
                                              "Ball exit Floor", "Floor exit Ball"));
}

}  // namespace
}  // namespace skyrun::test
