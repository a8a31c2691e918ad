// The arena plays the chosen character, dressed as stored, with the chosen follower trailing it
// and the follower's bonus applied.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/arena/FollowerController.h"
#include "game/arena/LevelFixture.h"
#include "game/characters/RobotItemManager.h"
#include "game/characters/VampireItemManager.h"
#include "game/save/DataStorage.h"

namespace skyrun::test {
namespace {

// Stores a player's choices, builds the level from them and checks what the head ends up as. Both
// tests keep the order save, StartLevel, one frame, inspect, so the stored choices are in place
// before the scene is built. One stores a bought character with items and a follower; the other
// stores choices that must fall back to the defaults. Follower() searches the world on each call
// and gives null when no follower was made.
class ArenaCharacterTest : public LevelFixture {
protected:
    FollowerController* Follower() { return world().FindObjectOfType<FollowerController>(); }
};

TEST_F(ArenaCharacterTest, TheChosenCharacterFliesDressedWithItsFollowerAndBonus) {
    Saved().PurchasedCharacter(CharacterNames::Vampire);
    Saved().SaveSelectedCharacter(CharacterNames::Vampire);
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bat Hat", true);
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Leather Cape", true);
    Saved().PurchaseFollower(FollowerNames::Devil);
    Saved().SaveSelectedFollower(FollowerNames::Devil);
    StartLevel();
    Frames(1);
    EXPECT_EQ(player->characterName, CharacterNames::Vampire);
    auto* items = player->gameObject().GetComponent<VampireItemManager>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(player->gameObject().GetComponents<CharacterItemManagerBase>().size(), 1u);
    EXPECT_EQ(items->hatsTransform->transform().childCount(), 1);
    EXPECT_EQ(items->capeTransform->transform().childCount(), 1);
    // No ear item was stored, so this empty mount shows that the hat and the cape went to their
    // own mounts and nowhere else.
    EXPECT_EQ(items->earsTransform->transform().childCount(), 0);
    ASSERT_NE(Follower(), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<FollowerController>().size(), 1u);
    EXPECT_EQ(Follower()->playerCharacter.Get(), player);
    EXPECT_EQ(player->maxHealth, 4) << "the devil brings a heart";
    // The follower shortens 12 s to 12 * 0.45 = 5.4 s.
    EXPECT_NEAR(player->healthRegenerationTime, 12.0f * 0.45f, 1e-4f);
    Seconds(3.0f);
    const float gap =
        glm::distance(Follower()->transform().position(), player->transform().position());
    EXPECT_LT(gap, 2.0f) << "it keeps up with the head";
    game->Gameover(true);
    EXPECT_EQ(Follower()->gameObject().GetComponentInChildren<SpriteRenderer>()->sortingOrder, 6);
}

TEST_F(ArenaCharacterTest, ACharacterNotBoughtPlaysAsTheRobotAndNoFollowerMeansNone) {
    // The selection is stored without a purchase. The item below is stored for the Robot, so the
    // one child under its hat mount proves that the fallback also wears its own items.
    Saved().SaveSelectedCharacter(CharacterNames::Viking);
    Saved().SaveAssignedItem(CharacterNames::Robot, "Propler", true);
    StartLevel();
    Frames(1);
    EXPECT_EQ(player->characterName, CharacterNames::Robot);
    auto* items = player->gameObject().GetComponent<RobotItemManager>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->hatTransform->transform().childCount(), 1);
    EXPECT_EQ(Follower(), nullptr);
    EXPECT_EQ(player->maxHealth, 3);
}

}  // namespace
}  // namespace skyrun::test
