// A whole visit: buy a character, dress it, scratch an item free, buy a follower, press Go and
// find that character dressed in the arena with its follower trailing and its bonus applied.
#include <gtest/gtest.h>

#include "game/arena/FollowerController.h"
#include "game/arena/GameManager.h"
#include "game/characters/AngelItemManager.h"
#include "game/characters/CharacterCardScript.h"
#include "game/characters/CharacterScreenFixture.h"
#include "game/characters/FollowerCardScript.h"
#include "game/scenes/LevelScene.h"

namespace skyrun::test {
namespace {

// Follows one visit across two scenes: coins and erasers are saved, a character and a follower are
// bought, an item is selected and scratched free, and Go loads the level. The checks then look up
// the head, its item manager and the follower afresh in the new scene, because objects of the
// character screen are not used after Go. The purchases must come before Go, and the frames
// between steps let each list or change take effect.
class CharacterToArenaTest : public CharacterScreenFixture {};

TEST_F(CharacterToArenaTest, WhatIsBoughtAndWornOnTheScreenFliesInTheArena) {
    LevelScene::Register();
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 60000);
    Saved().AddCurrencyItem(CurrencyName::Eraser, 30);
    Open();
    screen->ShowCharacterSelectionList();
    Frames(1);
    for (CharacterCardScript* card : world().FindObjectsOfType<CharacterCardScript>())
        if (card->characterName == CharacterNames::Angel) card->Purchase();
    Frames(2);
    // Buying also puts the character on the screen. The icon steps below rely on this, since the
    // item is later expected under Angel in the save.
    ASSERT_EQ(screen->characterItemManager->myName, CharacterNames::Angel);
    Icon("Glasses02")->SelectItem();
    Icon("Glasses02")->ClearScratch();
    Seconds(2.0f);
    EXPECT_TRUE(Saved().LoadAssignedItem(CharacterNames::Angel, "Glasses02"));
    screen->ShowFollowerSelectionList();
    Frames(1);
    for (FollowerCardScript* card : world().FindObjectsOfType<FollowerCardScript>())
        if (card->followerName == FollowerNames::Happy) card->Purchase();
    Frames(2);
    screen->Go();
    Seconds(0.7f);
    ASSERT_EQ(world().activeSceneName(), LevelScene::kName);
    Frames(2);
    auto* game = world().FindObjectOfType<GameManager>();
    PlayerControllerBase* head = game->playerController.Get();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->characterName, CharacterNames::Angel);
    auto* angel = head->gameObject().GetComponent<AngelItemManager>();
    ASSERT_NE(angel, nullptr);
    // The worn item hangs as a child of its own attachment point, so one child here and none at
    // the halo show that just the chosen item was put on.
    EXPECT_EQ(angel->glassesTransform->transform().childCount(), 1);
    EXPECT_EQ(angel->haloTransform->transform().childCount(), 0) << "nothing else was worn";
    auto* follower = world().FindObjectOfType<FollowerController>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->playerCharacter.Get(), head);
    Seconds(2.0f);
    const float apart =
        glm::length(follower->transform().position() - head->transform().position());
    EXPECT_LT(apart, 2.0f) << "it trails the head down from where it was made";
    EXPECT_GT(apart, 0.85f) << "and keeps its distance";
    EXPECT_EQ(head->maxHealth, 4);
    // Clearing the scratch uses up all 30 erasers added at the start.
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), 0);
    // Two prices come off the 60000 coins, leaving 24421; any further charge would break the
    // equality.
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::KiroCoin), 60000 - 20000 - 15579);
}

}  // namespace
}  // namespace skyrun::test
