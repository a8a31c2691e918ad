// The fixed-size pieces colliders are made of, and colliders whose pieces are rebuilt every
// step because they move on their body.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

using ::testing::ElementsAre;

// Spreads `count` points evenly over the unit circle, counter-clockwise from (1, 0); 6.2831853 is
// a full turn in radians. The points are always convex and in order, and calling it again with the
// same count gives the same floats, so they can be compared exactly.
std::vector<Vec2> Corners(int count) {
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) {
        const float turn = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        corners.push_back({std::cos(turn), std::sin(turn)});
    }
    return corners;
}

// The counts lie below, at and above the limit. Of ten corners the first eight stay in their order
// and the last two are dropped, with no new choice of corners to fit the outline better.
TEST(ColliderShapeTest, APolygonKeepsAtMostEightCornersInOrder) {
    for (int count : {3, 8, 10}) {
        const std::vector<Vec2> corners = Corners(count);
        const ColliderShape2D shape = ColliderShape2D::Polygon(corners);
        ASSERT_EQ(shape.points().size(), std::min<std::size_t>(count, 8)) << count;
        for (std::size_t i = 0; i < shape.points().size(); ++i)
            EXPECT_EQ(shape.points()[i], corners[i]) << count << " corners, corner " << i;
    }
}

// One capsule size and the pieces it must break into. The order of `kinds` matters, because the
// lists are compared element by element.
struct PieceCase {
    const char* label;
    Vec2 capsule;
    std::vector<ColliderShape2D::Kind> kinds;
};

class CapsulePieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(CapsulePieces, ALongCapsuleIsABoxBetweenTwoCirclesAndARoundOneACircle) {
    // The collider is built without a game object or a world, so Shapes() has to work from the
    // size alone.
    CapsuleCollider2D capsule(GetParam().capsule);
    std::vector<ColliderShape2D::Kind> kinds;
    for (const ColliderShape2D& piece : capsule.Shapes()) kinds.push_back(piece.kind);
    EXPECT_EQ(kinds, GetParam().kinds);
}

using Kind = ColliderShape2D::Kind;
// At 0.5 by 2.0 a straight part of 2.0 - 0.5 = 1.5 is left between the round ends, hence a box and
// two circles. At 1.0 by 1.0 nothing is left between them and one circle is enough. The labels
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CapsulePieces,
    ::testing::Values(PieceCase{"Long", {0.5f, 2.0f}, {Kind::Polygon, Kind::Circle, Kind::Circle}},
                      PieceCase{"Round", {1.0f, 1.0f}, {Kind::Circle}}),
    [](const auto& info) { return std::string(info.param.label); });

// Three points go in and the first two are kept. Asking for index 2 raises one assert and still
// returns a contact at (0, 0), so a caller gets a defined value when the assert does not stop the
// program.
TEST(Collision2DTest, KeepsTwoPointsAndAskingPastThemIsAnAssert) {
    const ContactPoint2D points[] = {{{1, 0}, {0, 1}}, {{2, 0}, {0, 1}}, {{3, 0}, {0, 1}}};
    const Collision2D collision(nullptr, nullptr, points, {0, -1});
    ASSERT_EQ(collision.contactCount(), 2);
    EXPECT_EQ(collision.GetContact(1).point, Vec2(2, 0));
    // Created after the valid lookups and before the bad one, so the one assert it counts belongs
    // to GetContact(2).
    AssertRecorder asserts;
    EXPECT_EQ(collision.GetContact(2).point, Vec2(0, 0));
    EXPECT_EQ(asserts.Count(), 1);
}

class MovingPieceTest : public AppFixture {};

// A soldier's gun zone sways on its body every step, so its trigger piece is rebuilt each
// step; its contacts must come and go exactly as it sways in and out of the zone.
TEST_F(MovingPieceTest, ATriggerSwayingOnItsBodyEntersAndLeavesOncePerSway) {
    GameObject* soldier = world().CreateObject("Soldier");
    // A kinematic body is not moved by gravity, so the soldier stays put and the gun's local x is
    // also its world x.
    soldier->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    GameObject* gun = world().CreateObject("Gun", &soldier->transform());
    gun->AddComponent<BoxCollider2D>(Vec2(0.4f, 0.4f))->SetIsTrigger(true);
    gun->AddComponent<ContactRecorder>(&journal, "Gun");
    GameObject* zone = world().CreateObject("Zone");
    // With a radius of 0.5 around x = 3 the zone begins at x = 2.5. The gun overlaps it at 2.5 and
    // 2.8 but not at 2.0, so it enters on the fourth position of the way out and leaves on the
    // second of the way back.
    zone->transform().SetPosition({3, 0, 0});
    zone->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(true);
    std::vector<std::string> expected;
    for (int sway = 0; sway < 20; ++sway) {
        for (float x : {1.0f, 1.5f, 2.0f, 2.5f, 2.8f}) {
            gun->transform().SetLocalPosition({x, 0, 0});
            // One frame for each position, so contacts are worked out at every stop and the gun
            // never jumps over the edge of the zone unseen.
            Frames(1);
        }
        for (float x : {2.5f, 2.0f, 1.5f, 1.0f}) {
            gun->transform().SetLocalPosition({x, 0, 0});
            Frames(1);
        }
        // One pair per sway, 40 lines in all. A rebuilt piece that lost its contact would add an
        // exit and an enter while the gun is still inside, between 2.5 and 2.8.
        expected.push_back("Gun enter Zone");
        expected.push_back("Gun exit Zone");
    }
    EXPECT_EQ(journal, expected);
}

// Corners lie 36 degrees apart, so the eight that are kept run from 0 to 252 degrees and a
// straight edge closes the gap back to (1, 0). The ball's centre is about 0.29 inside that edge,
// more than its radius of 0.2, so it still lies wholly within the cut shape. Two frames must give
// one enter, not one per frame.
TEST_F(MovingPieceTest, APolygonOfTenCornersStillTouchesWithItsFirstEight) {
    GameObject* wedge = world().CreateObject("Wedge");
    wedge->AddComponent<PolygonCollider2D>(Corners(10))->SetIsTrigger(true);
    wedge->AddComponent<ContactRecorder>(&journal, "Wedge");
    GameObject* ball = world().CreateObject("Ball");
    ball->transform().SetPosition({0.5f, 0, 0});
    ball->AddComponent<CircleCollider2D>(0.2f);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("Wedge enter Ball"));
}

// An animation whose numbers are all 1e38 scales a collider past float's range; one at 1e30
// puts it where Box2D's sums lose every digit. Either keeps the shape it had, with a warning.
TEST_F(MovingPieceTest, AnAbsurdOrNonFiniteScaleKeepsTheLastGoodShapeWithAWarning) {
    GameObject* holder = world().CreateObject("Holder");
    GameObject* piece = world().CreateObject("Piece", &holder->transform());
    piece->AddComponent<PolygonCollider2D>(Corners(6));
    piece->AddComponent<ContactRecorder>(&journal, "Piece");
    GameObject* ball = world().CreateObject("Ball");
    ball->transform().SetPosition({0.5f, 0, 0});
    ball->AddComponent<CircleCollider2D>(0.2f)->SetIsTrigger(true);
    // The contact has to exist before the scale goes wrong; otherwise there would be no good shape
    // to keep and no enter to compare with at the end.
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("Piece enter Ball"));
    for (const float size : {1e38f, 1e30f, 1e7f}) {
        SCOPED_TRACE(size);
        // A new capture for each size, so the count below covers this size alone.
        LogCapture log;
        // Parent and child scales multiply. At 1e38 the product is 1e76, beyond float's maximum of
        // about 3.4e38, so it is not finite; at 1e7 it is 1e14, which is finite but still refused.
        holder->transform().SetLocalScale({size, size, 1.0f});
        piece->transform().SetLocalScale({size, size, 1.0f});
        Frames(3);
        // Three frames ran with the bad scale, so a count of one also shows that the warning is
        // not repeated every step.
        EXPECT_EQ(log.CountWarnings("keeps its last good shape"), 1);
        // Going back to a good scale lets the next size count as a new failure with a warning of
        // its own.
        holder->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        piece->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Frames(2);
    }
    // The journal spans all three sizes. Dropping the shape, or rebuilding it without its
    // contacts, would have added an exit or a second enter.
    EXPECT_THAT(journal, ElementsAre("Piece enter Ball")) << "the shape never left the ball";
}

}  // namespace
}  // namespace skyrun::test
