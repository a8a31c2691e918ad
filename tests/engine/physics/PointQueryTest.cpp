/*
 * Asks which colliders cover a point, both through a single collider and through the physics
 * world. The first test compares three shapes with hand-computed points; the others check which
 * colliders the world returns and where a box ends up when its object is turned about x or y.
 * Expected places are worked out in world space from the object's position, turn and scale and the
 * collider's own offset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

class PointQueryTest : public AppFixture {};

struct PointCase {
    Vec2 point;
    bool inside;
};

TEST_F(PointQueryTest, ShapesWithOffsetScaleAndRotationAnswerPointQueries) {
    GameObject* button = world().CreateObject("Button");
    button->transform().SetPosition({10, 0, 0});
    button->transform().SetLocalScale({2, 1, 1});
    // The object's scale applies to the offset as well as to the size: the centre lies at 10 + 0.5
    // * 2 = 11 and the width is 1 * 2 = 2.
    button->AddComponent<BoxCollider2D>(Vec2(1, 1))->SetOffset({0.5f, 0});  // x 10..12, y -.5...5
    GameObject* tilted = world().CreateObject("Tilted");
    tilted->transform().SetPosition({0, 10, 0});
    tilted->transform().SetEulerAngles({0, 0, 90});
    // After the quarter turn the capsule covers x from -1.5 to 1.5 and y from 9.5 to 10.5, so x =
    // 1.4 is inside, while x = 1.6 and y = 11 are outside.
    tilted->AddComponent<CapsuleCollider2D>(Vec2(1, 3));  // lies along x after the turn
    GameObject* wedge = world().CreateObject("Wedge");
    wedge->transform().SetPosition({-10, 0, 0});
    // The slanted side runs from (-8, 0) to (-10, 2). The point (-8.5, 1.5) is inside the
    // triangle's bounding box but beyond that side, so a test of the bounds alone would answer
    // wrongly.
    wedge->AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}});
    Frames(1);

    const struct {
        Collider2D* collider;
        std::vector<PointCase> cases;
    } table[] = {
        {button->GetComponent<Collider2D>(),
         {{{11.9f, 0.4f}, true}, {{10.1f, -0.4f}, true}, {{9.9f, 0}, false}, {{11, 0.6f}, false}}},
        {tilted->GetComponent<Collider2D>(),
         {{{1.4f, 10}, true}, {{-1.4f, 10}, true}, {{0, 11}, false}, {{1.6f, 10}, false}}},
        {wedge->GetComponent<Collider2D>(),
         {{{-9.5f, 0.5f}, true}, {{-8.5f, 1.5f}, false}, {{-10.5f, 0.5f}, false}}},
    };
    for (const auto& row : table)
        for (const PointCase& c : row.cases)
            EXPECT_EQ(row.collider->OverlapPoint(c.point), c.inside)
                << row.collider->gameObject().name() << " at " << c.point.x << "," << c.point.y;
}

TEST_F(PointQueryTest, WorldQueryFindsEnabledCollidersUnderThePointOnly) {
    GameObject* a = world().CreateObject("A");
    a->AddComponent<CircleCollider2D>(1.0f);
    GameObject* b = world().CreateObject("B");
    b->AddComponent<CircleCollider2D>(1.0f)->SetIsTrigger(true);
    GameObject* off = world().CreateObject("Off");
    off->AddComponent<CircleCollider2D>(1.0f)->SetEnabled(false);

    // No frame has run since the objects were made, so the query must find new colliders without
    // waiting for a step. The trigger counts as a hit and the disabled collider does not.
    // Comparing vectors also fixes the order: A, made first, comes before B.
    const std::vector<Collider2D*> hits = app.physics().OverlapPointAll({0.5f, 0});
    EXPECT_EQ(hits, (std::vector<Collider2D*>{a->GetComponent<Collider2D>(),
                                              b->GetComponent<Collider2D>()}));
    // The same point is asked again after A has moved there, so this shows that it was empty
    // before.
    EXPECT_EQ(app.physics().OverlapPoint({5, 5}), nullptr);

    // Moved by transform since the last step: the query sees the new place.
    a->transform().SetPosition({5, 5, 0});
    EXPECT_EQ(app.physics().OverlapPoint({5, 5}), a->GetComponent<Collider2D>());
}

TEST_F(PointQueryTest, CollidersOnObjectsTurnedHalfRoundAboutYOrXAreMirroredLikeTheirSprites) {
    // A small box off to the upper right of its object, where a sprite would be drawn.
    const struct {
        // The box offset is (1, 0.5). Half a turn about y negates x and gives (-1, 0.5); half a
        // turn about x negates y and gives (1, -0.5). With y and z together, the quarter turn
        // about z first gives (-0.5, 1), and the half turn about y then makes it (0.5, 1).
        const char* name;
        Vec3 euler;
        bool onChildOfBody;
        Vec2 inside;
        Vec2 outside;  // where a turn about the view axis alone would put it
    } cases[] = {
        {"about y", {0, 180, 0}, false, {-1, 0.5f}, {-1, -0.5f}},
        {"about x", {180, 0, 0}, false, {1, -0.5f}, {1, 0.5f}},
        {"about y and z", {0, 180, 90}, false, {0.5f, 1}, {-0.5f, 1}},
        {"parent body about y", {0, 180, 0}, true, {-1, 0.5f}, {-1, -0.5f}},
    };
    // Objects of earlier cases stay in the world, so each case stands 10 units further along x,
    // where the old boxes cannot answer its points.
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = world().CreateObject(c.name);
        object->transform().SetPosition({x, 0, 0});
        object->transform().SetEulerAngles(c.euler);
        GameObject* holder = object;
        if (c.onChildOfBody) {
            // A kinematic body does not fall, so the object is still at its starting place when
            // the points are checked. In this case the turn is on the parent, and the child that
            // holds the collider has no turn of its own.
            object->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            holder = world().CreateObject("child", &object->transform());
        }
        holder->AddComponent<BoxCollider2D>(Vec2(0.4f, 0.4f))->SetOffset({1, 0.5f});
        Frames(1);
        const Vec2 at(x, 0);
        EXPECT_EQ(app.physics().OverlapPoint(at + c.inside), holder->GetComponent<Collider2D>());
        EXPECT_EQ(app.physics().OverlapPoint(at + c.outside), nullptr);
        x += 10.0f;
    }
}

}  // namespace
}  // namespace skyrun::test
