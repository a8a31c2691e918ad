// The built-in player goes for a mystery box in reach when the way is clear and the star is
// not nearer, and never into a tree's mouth for one.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/arena/LevelFixture.h"
#include "game/arena/LootScript.h"
#include "game/autoplay/AutoPilotInput.h"
#include "game/enemies/TreeCannibalEnemyAI.h"
#include "game/enemies/TreeColliderEvents.h"
#include "game/enemies/TreeVacuumEnemyAIBase.h"
#include "game/enemies/VacuumColliderEvents.h"

namespace skyrun::test {
namespace {

// A star in the far corner: any box in reach is nearer.
constexpr Vec3 kFarStar{8.5f, 10.0f, 0.0f};

class BoxDetourTest : public LevelFixture {
protected:
    BoxDetourTest() { app.SetInputSource(&pilot); }

    // A fresh run with the star at `star` and the head, at rest, at `head`.
    void Begin(Vec3 star, Vec3 head) {
        StartLevel();
        level->Star()->transform().SetPosition(star);
        player->transform().SetPosition(head);
    }

    // A box the plane would drop at `at`; below the ground it lies there at once.
    LootScript* Drop(Vec3 at) {
        GameObject* object = Instantiate(Template::Find("Loot Box"), at, IdentityQuat());
        auto* box = object->GetComponent<LootScript>();
        box->Init(game->Context());
        return box;
    }

    // Runs until `box` is opened or gone; true when the head opened it.
    bool TakenBeforeItGoes(LootScript* box) {
        Ref<LootScript> lying = box;
        for (int frame = 0; frame < 8 * 60 && lying && !lying->IsOpened(); ++frame) Frames(1);
        return lying && lying->IsOpened();
    }

    AutoPilotInput pilot{&input};
};

TEST_F(BoxDetourTest, TheHeadTakesABoxInReachWhenNothingThreatens) {
    struct Case {
        const char* name;
        Vec3 head;
        Vec3 box;
    };
    for (const Case& c : {Case{"lying down to the left", {-2.0f, 3.5f, 0.0f}, {-4.0f, -0.3f, 0.0f}},
                          Case{"lying down to the right", {2.0f, 3.0f, 0.0f}, {4.0f, -0.3f, 0.0f}},
                          Case{"falling beside the head", {0.0f, 5.0f, 0.0f}, {-2.5f, 6.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        Begin(kFarStar, c.head);
        EXPECT_TRUE(TakenBeforeItGoes(Drop(c.box)));
        EXPECT_FALSE(player->IsDead());
    }
}

TEST_F(BoxDetourTest, ANearerStarIsEatenFirst) {
    starEatTime = 1.0f;
    Begin({-1.5f, 5.0f, 0.0f}, {0.0f, 3.5f, 0.0f});
    Ref<LootScript> box = Drop({2.0f, -0.3f, 0.0f});
    while (box && !box->IsOpened() && level->starRemoved == 0) Frames(1);
    EXPECT_EQ(level->starRemoved, 1) << "the box was taken before the nearer star";
}

TEST_F(BoxDetourTest, NoBoxIsWorthAnAwakeTreesMouth) {
    struct Case {
        bool vacuum;
        // Where the head waits, clear of the tree's zones, and where the box lies in reach of
        // it: under the mouth, at its edge, in the pull.
        Vec3 head;
        float box;
    };
    for (const Case c : {Case{false, {0.0f, 2.6f, 0.0f}, -3.0f}, Case{false, {0.0f, 2.6f, 0.0f}, -2.2f},
                         Case{true, {2.2f, 2.6f, 0.0f}, -0.5f}, Case{true, {2.2f, 2.6f, 0.0f}, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << (c.vacuum ? "sucking vacuum tree" : "awake man-eating tree")
                                        << ", box at " << c.box);
        Begin(kFarStar, c.head);
        const Vec3 root{-3.0f, 0.0f, 0.0f};
        if (c.vacuum) {
            auto* tree = Spawn<TreeVacuumEnemyAIBase>("Enemy/VacuumTree", EnemyTypes::VacuumTree, root);
            tree->Vacuum();
            tree->colliders->TrunONVacuumCollider();
        } else {
            auto* tree = Spawn<TreeCannibalEnemyAI>("Enemy/CanibalTree", EnemyTypes::CannibalTree, root);
            tree->WakeUp();
            tree->gameObject().GetComponent<TreeColliderEvents>()->TrunONAttackCollider();
        }
        EXPECT_FALSE(TakenBeforeItGoes(Drop({c.box, -0.3f, 0.0f})));
        EXPECT_FALSE(player->IsDead()) << "eaten";
        EXPECT_LT(glm::length(player->transform().position() - kFarStar), 1.5f)
            << "it hung about the tree for the box instead of flying to its star";
    }
}

}  // namespace
}  // namespace skyrun::test
