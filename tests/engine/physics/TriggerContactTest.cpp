/*
 * Checks when trigger contacts begin and end, who is told, and in which order. The tests place
 * circles and boxes with ContactRecorders, let frames pass, and compare the shared journal with
 * the expected lines, often clearing it between phases so that only new messages count. Contacts
 * are started and ended by moving transforms, by simulated motion, by resizing, and by switching
 * colliders, bodies or objects on and off. Later tests change the scene from inside a handler and
 * stop time altogether.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class TriggerContactTest : public AppFixture {
protected:
    // An object at `x` with a circle collider and a recorder; with a body if `type` is given.
    GameObject* Make(const std::string& name, float x, bool trigger,
                     std::optional<RigidbodyType2D> type = std::nullopt) {
        // The circles have radius 0.5, so two of these objects overlap when their centres are less
        // than 1 apart. The distances in the tests are chosen around that limit.
        GameObject* object = world().CreateObject(name);
        object->transform().SetPosition({x, 0, 0});
        // Without gravity a dynamic body stays where the test put it. Tests that need a fall set
        // the scale back to 1.
        if (type) object->AddComponent<Rigidbody2D>(*type)->SetGravityScale(0.0f);
        object->AddComponent<CircleCollider2D>(0.5f)->SetIsTrigger(trigger);
        object->AddComponent<ContactRecorder>(&journal, name);
        return object;
    }
    // This also sets y and z to 0, so it suits only objects that live on the x axis.
    static void MoveTo(GameObject* object, float x) { object->transform().SetPosition({x, 0, 0}); }
};

// An empty kind means a collider with no body at all, which is a different case from a body of
// type Static. The label becomes part of the test's name, where googletest accepts only letters,
// digits and underscores.
struct BodyPair {
    const char* label;
    std::optional<RigidbodyType2D> mover;
    std::optional<RigidbodyType2D> zone;
};

class TriggerBetweenBodyKinds : public TriggerContactTest,
                                public ::testing::WithParamInterface<BodyPair> {};

TEST_P(TriggerBetweenBodyKinds, EnterAndExitReachBothSidesWhenMovedByTransform) {
    GameObject* soldier = Make("Soldier", -3.0f, false, GetParam().mover);
    Make("Zone", 0.0f, true, GetParam().zone);
    Frames(3);
    EXPECT_THAT(journal, IsEmpty());

    // The centres go from 3 apart to 0.5 apart, which is under the limit of 1. The object jumps
    // there through its transform, so the overlap has to be found without any velocity.
    MoveTo(soldier, -0.5f);
    Frames(3);
    EXPECT_THAT(journal, UnorderedElementsAre("Soldier enter Zone", "Zone enter Soldier"));

    journal.clear();
    MoveTo(soldier, 3.0f);
    Frames(3);
    EXPECT_THAT(journal, UnorderedElementsAre("Soldier exit Zone", "Zone exit Soldier"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerBetweenBodyKinds,
    ::testing::Values(BodyPair{"NoBodies", std::nullopt, std::nullopt},
                      BodyPair{"KinematicIntoStatic", RigidbodyType2D::Kinematic, std::nullopt},
                      BodyPair{"KinematicIntoKinematic", RigidbodyType2D::Kinematic,
                               RigidbodyType2D::Kinematic},
                      BodyPair{"StaticBodyIntoStatic", RigidbodyType2D::Static, std::nullopt},
                      BodyPair{"DynamicIntoStatic", RigidbodyType2D::Dynamic, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TriggerContactTest, TwoTriggersOverlappingReportOnePairEachWay) {
    Make("A", 0.0f, true);
    Make("B", 0.5f, true);
    Frames(2);
    // Both sides are triggers, yet the pair is reported once: one line for each side and not two.
    EXPECT_THAT(journal, UnorderedElementsAre("A enter B", "B enter A"));
}

TEST_F(TriggerContactTest, DisablingEndsContactSilentlyAndReEnablingWhileOverlappingEntersAgain) {
    GameObject* star = Make("Star", 0.0f, true);
    Make("Head", 0.2f, false, RigidbodyType2D::Dynamic);
    Frames(2);
    journal.clear();

    // Switching a collider off ends its contact without an exit message. The contact must really
    // be forgotten, or switching it on again below would give no new enter.
    star->GetComponent<Collider2D>()->SetEnabled(false);
    Frames(3);
    EXPECT_THAT(journal, IsEmpty());

    star->GetComponent<Collider2D>()->SetEnabled(true);
    Frames(2);
    EXPECT_THAT(journal, UnorderedElementsAre("Star enter Head", "Head enter Star"));
}

TEST_F(TriggerContactTest, DeactivatingOrDestroyingAnObjectEndsItsContactsWithoutExit) {
    GameObject* zone = Make("Zone", 0.0f, true);
    GameObject* bullet = Make("Bullet", 0.2f, true);
    // All three circles overlap one another, so Other is in contact with both objects that go away
    // and would be the one to hear an exit.
    GameObject* other = Make("Other", -0.2f, false);
    Frames(2);
    journal.clear();

    zone->SetActive(false);
    Destroy(bullet);
    Frames(3);
    EXPECT_THAT(journal, IsEmpty());
    // Only Other's collider is left. The deactivated zone leaves the count just as the destroyed
    // bullet does.
    EXPECT_EQ(app.physics().colliderCount(), 1);
    (void)other;
}

TEST_F(TriggerContactTest, SwitchedOffBodyKeepsItsPlaceAndHasNoContacts) {
    GameObject* head = Make("Head", 0.0f, false, RigidbodyType2D::Dynamic);
    // Make turned gravity off. It is on again here, so the unchanged height proves that the body
    // is not simulated and not merely weightless.
    head->GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    head->GetComponent<Rigidbody2D>()->SetSimulated(false);
    Make("Zone", 0.2f, true);
    Frames(10);
    EXPECT_FLOAT_EQ(head->transform().position().y, 0.0f);
    EXPECT_THAT(journal, IsEmpty());

    head->GetComponent<Rigidbody2D>()->SetSimulated(true);
    // The overlap was there all along, so one frame after switching the body on is enough for the
    // enter.
    Frames(1);
    EXPECT_THAT(journal, UnorderedElementsAre("Head enter Zone", "Zone enter Head"));
}

TEST_F(TriggerContactTest, ChildZonesDeliverToTheirOwnObjectAndToTheBodysObject) {
    GameObject* tree = world().CreateObject("Tree");
    tree->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    tree->AddComponent<ContactRecorder>(&journal, "Tree");
    GameObject* mouth = world().CreateObject("Mouth", &tree->transform());
    mouth->transform().SetLocalPosition({2, 0, 0});
    mouth->AddComponent<BoxCollider2D>(Vec2(1, 1))->SetIsTrigger(true);
    mouth->AddComponent<ContactRecorder>(&journal, "Mouth");
    GameObject* eye = world().CreateObject("Eye", &tree->transform());
    eye->transform().SetLocalPosition({-2, 0, 0});
    eye->AddComponent<BoxCollider2D>(Vec2(1, 1))->SetIsTrigger(true);
    eye->AddComponent<ContactRecorder>(&journal, "Eye");
    // The mouth covers x from 1.5 to 2.5, and the head at 2.2 overlaps it. The eye covers -2.5 to
    // -1.5 and must stay silent, which shows that the body's object does not pass messages on to
    // its other children.
    Make("Head", 2.2f, false, RigidbodyType2D::Dynamic);
    Frames(2);

    EXPECT_EQ(mouth->GetComponent<Collider2D>()->attachedRigidbody(),
              tree->GetComponent<Rigidbody2D>());
    // The order is fixed here: the trigger's own object, then the object holding its body, then
    // the other side. Head has its collider and its body on one object and so hears the contact
    // once.
    EXPECT_THAT(journal, ElementsAre("Mouth enter Head", "Tree enter Head", "Head enter Mouth"));
}

TEST_F(TriggerContactTest, ChildZoneMovedByItsParentFindsNewOverlaps) {
    GameObject* cloud = world().CreateObject("Cloud");
    GameObject* thunder = world().CreateObject("Thunder", &cloud->transform());
    thunder->transform().SetLocalPosition({0, -2, 0});
    thunder->AddComponent<BoxCollider2D>(Vec2(1, 2))->SetIsTrigger(true);
    thunder->AddComponent<ContactRecorder>(&journal, "Thunder");
    GameObject* soldier = Make("Soldier", 5.0f, false);
    // Make puts objects at y = 0. The thunder box covers y from -3 to -1, so the soldier is
    // lowered to its centre line and only the distance in x keeps them apart.
    soldier->transform().SetPosition({5, -2, 0});
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());

    // Only the parent is moved, and no object here has a body. The child's box must still be found
    // at its new world place, (5, -2).
    cloud->transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_THAT(journal, UnorderedElementsAre("Thunder enter Soldier", "Soldier enter Thunder"));
}

TEST_F(TriggerContactTest, TriggerCarriedByASimulatedBodyFollowsItThroughWallAndZone) {
    GameObject* bullet = Make("Bullet", -3.0f, true, RigidbodyType2D::Dynamic);
    Make("Wall", -0.5f, false);
    Make("Zone", 1.5f, true);
    bullet->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    // At 3 units per second 50 frames cover 2.5 units, from -3 to -0.5. The bullet is then right
    // on the wall and still 2 units from the zone. The wall is solid, but the bullet is a trigger
    // and is not stopped by it.
    Frames(50);  // at about -0.5
    EXPECT_THAT(journal, UnorderedElementsAre("Bullet enter Wall", "Wall enter Bullet"));

    journal.clear();
    // The bullet is now 2 units past the wall's centre, so it has left the wall and reached the
    // zone within the same phase.
    Frames(40);  // at about 1.5
    EXPECT_THAT(journal, UnorderedElementsAre("Bullet exit Wall", "Wall exit Bullet",
                                              "Bullet enter Zone", "Zone enter Bullet"));

    journal.clear();
    Frames(40);  // at about 3.5
    EXPECT_GT(bullet->transform().position().x, 3.0f);
    EXPECT_THAT(journal, UnorderedElementsAre("Bullet exit Zone", "Zone exit Bullet"));
}

TEST_F(TriggerContactTest, TriggerWhoseBodyGoesAwayStaysWhereItIsAsAStaticZone) {
    GameObject* zone = Make("Zone", 0.0f, true, RigidbodyType2D::Kinematic);
    Make("Soldier", 3.0f, false);
    Frames(2);
    // Switching the body off must leave the collider in the world with no body. The journal stays
    // empty because the soldier is still 3 units away.
    zone->GetComponent<Rigidbody2D>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(zone->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    EXPECT_THAT(journal, IsEmpty());

    // The zone is now only 0.2 from the soldier. The enter shows that a collider without its
    // former body still follows its transform.
    MoveTo(zone, 2.8f);
    Frames(2);
    EXPECT_THAT(journal, UnorderedElementsAre("Zone enter Soldier", "Soldier enter Zone"));
}

TEST_F(TriggerContactTest, GrowingRadiusAtRunTimeReportsNewOverlap) {
    GameObject* bomb = Make("Bomb", 0.0f, true);
    Make("Head", 1.5f, false, RigidbodyType2D::Dynamic);
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());

    // The radii add up to 0.5 + 0.5 = 1 before the change, less than the distance of 1.5, and to
    // 1.25 + 0.5 = 1.75 after it. Neither object moves.
    bomb->GetComponent<CircleCollider2D>()->SetRadius(1.25f);
    Frames(2);
    EXPECT_THAT(journal, UnorderedElementsAre("Bomb enter Head", "Head enter Bomb"));
}

TEST_F(TriggerContactTest, EveryComponentOfBothObjectsHearsTheContact) {
    GameObject* head = Make("Head", 0.0f, false, RigidbodyType2D::Dynamic);
    head->AddComponent<ContactRecorder>(&journal, "Head2");
    // A disabled component still hears contacts: Head3 is expected in the journal below.
    head->AddComponent<ContactRecorder>(&journal, "Head3")->SetEnabled(false);
    Make("Heart", 0.3f, true);
    Frames(2);
    // The trigger's side hears it first, then the other side's components in their order.
    EXPECT_THAT(journal, ElementsAre("Heart enter Head", "Head enter Heart", "Head2 enter Heart",
                                     "Head3 enter Heart"));
}

TEST_F(TriggerContactTest, HandlersMayDestroyDisableAndCreateDuringDelivery) {
    GameObject* bullet = Make("Bullet", 0.0f, true, RigidbodyType2D::Kinematic);
    GameObject* head = Make("Head", 0.2f, false, RigidbodyType2D::Dynamic);
    // The handler runs in the middle of delivery. The head's side is told afterwards and its
    // recorder still reads the bullet's name, so Destroy must leave the object usable until then.
    bullet->GetComponent<ContactRecorder>()->onEnter = [&](Collider2D& other) {
        Destroy(bullet);
        other.SetEnabled(false);
        GameObject* spark = world().CreateObject("Spark");
        spark->AddComponent<Rigidbody2D>();
        spark->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    };
    // Taken before the frames: the bullet's memory is gone afterwards.
    const Ref<GameObject> bulletRef(bullet);
    const Ref<GameObject> headRef(head);
    Frames(3);
    // Both sides of a contact hear it, even when the first handler switched one side off.
    EXPECT_THAT(journal, UnorderedElementsAre("Bullet enter Head", "Head enter Bullet"));
    EXPECT_FALSE(bulletRef.IsAlive());
    EXPECT_TRUE(headRef.IsAlive());
    // The one collider left is the spark's: the bullet's is gone and the head's is switched off,
    // although the head object itself lives on.
    EXPECT_EQ(app.physics().colliderCount(), 1);
}

TEST_F(TriggerContactTest, PairsSwitchedOffByAnEarlierMessageOfTheStepAreDropped) {
    // Each zone switches every other zone off when it hears the head first; only one may win.
    Make("Head", 0.0f, false, RigidbodyType2D::Dynamic);
    std::vector<Collider2D*> zones;
    for (const char* name : {"ZoneA", "ZoneB", "ZoneC"}) {
        GameObject* zone = Make(name, 0.1f, true);
        zones.push_back(zone->GetComponent<Collider2D>());
        // The list is captured by reference and the handlers first run during the frames below, so
        // each of them sees all three zones, its own included.
        zone->GetComponent<ContactRecorder>()->onEnter = [&zones](Collider2D&) {
            for (Collider2D* z : zones) z->SetEnabled(false);
        };
    }
    Frames(2);
    // The zones overlap one another as well as the head, so the test does not say which pair wins.
    // It counts two lines, one for each side of the single pair that was delivered.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerContactTest, NothingMovesAndNoContactHappensWhileTimeIsFrozen) {
    GameObject* head = Make("Head", 0.0f, false, RigidbodyType2D::Dynamic);
    head->GetComponent<Rigidbody2D>()->SetGravityScale(1.0f);
    GameObject* zone = Make("Zone", 5.0f, true);
    Time::SetTimeScale(0.0f);
    // The zone is moved onto the head while time stands still. The overlap exists from here on but
    // must not be reported until steps run again.
    MoveTo(zone, 0.2f);
    Frames(20);
    EXPECT_FLOAT_EQ(head->transform().position().y, 0.0f);
    EXPECT_THAT(journal, IsEmpty());

    // Once time runs, the waiting overlap is reported and gravity, switched on above, starts to
    // pull the head below 0.
    Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_LT(head->transform().position().y, 0.0f);
    EXPECT_THAT(journal, UnorderedElementsAre("Head enter Zone", "Zone enter Head"));
}

}  // namespace
}  // namespace skyrun::test
