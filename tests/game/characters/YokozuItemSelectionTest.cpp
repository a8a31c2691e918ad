// Yokozu's item toggles: one switched on turns off the others of its group.
#include "game/characters/YokozuItemSelection.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Builds toggles as bare objects with no screen around them. They find each other through the
// static list yokozuItems, which they have joined after their first frame, so a test creates its
// toggles, runs a frame and only then switches one.
class YokozuItemSelectionTest : public AppFixture, public SavedDataScope {
protected:
    YokozuItemSelection* Toggle(const char* item, YokozuItemType type) {
        GameObject* object = world().CreateObject(item);
        object->AddComponent<Image>();
        auto* toggle = object->AddComponent<YokozuItemSelection>();
        toggle->button = object->AddComponent<Button>();
        // Name and type are set before the first frame, because the toggle takes its on or off
        // state from the saved data under that name when it starts.
        toggle->itemName = item;
        toggle->itemType = type;
        return toggle;
    }
    static bool Worn(const char* item) {
        return Saved().LoadAssignedItem(CharacterNames::Yokozu, item);
    }
};

TEST_F(YokozuItemSelectionTest, SwitchingOneOnTurnsOffItsGroupAndMarksThoseItemsOff) {
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hair01", true);
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Glasses01", true);
    // Stored as not worn, which makes the hat an item the player has. An item with no saved entry
    // is locked, as the next test shows.
    Saved().SaveAssignedItem(CharacterNames::Yokozu, "Hat02", false);
    YokozuItemSelection* hair = Toggle("Hair01", YokozuItemType::Hair_Hat);
    YokozuItemSelection* hat = Toggle("Hat02", YokozuItemType::Hair_Hat);
    YokozuItemSelection* glasses = Toggle("Glasses01", YokozuItemType::Glass);
    Frames(1);
    // The list is shared by the whole process, so exactly three also means that no toggle of an
    // earlier test is left in it.
    ASSERT_EQ(YokozuItemSelection::yokozuItems.size(), 3u);
    EXPECT_TRUE(hair->buttonIsOn);
    EXPECT_FALSE(hat->buttonIsOn);
    // The number has to fit the item: 10 goes with Hat02 and 9 with Hat01, while 11 below matches
    // neither.
    hat->ToggleItem(10);
    EXPECT_TRUE(hat->buttonIsOn);
    EXPECT_TRUE(Worn("Hat02"));
    EXPECT_FALSE(hair->buttonIsOn) << "hats and hair share one group";
    EXPECT_FALSE(Worn("Hair01"));
    EXPECT_TRUE(glasses->buttonIsOn);
    EXPECT_TRUE(Worn("Glasses01"));
    EXPECT_EQ(hat->gameObject().GetComponent<Image>()->color, Color::FromHex("#7BC96F"));
    EXPECT_EQ(hair->gameObject().GetComponent<Image>()->color, Color::White());
    // A second toggle takes the hat off. The hair does not come back on by itself.
    hat->ToggleItem(10);
    EXPECT_FALSE(hat->buttonIsOn);
    EXPECT_FALSE(Worn("Hat02"));
    hat->AssignItem(11, true);
    EXPECT_TRUE(hat->buttonIsOn) << "an unknown index only colours the button";
    EXPECT_FALSE(Worn("Hat02"));
}

TEST_F(YokozuItemSelectionTest, ALockedItemIsNotWornByItsToggle) {
    YokozuItemSelection* hat = Toggle("Hat01", YokozuItemType::Hair_Hat);
    Frames(1);
    EXPECT_FALSE(hat->button->interactable()) << "locked items unlock on the scratch card";
    // Called directly, past the button that cannot be pressed, so the refusal is shown to come
    // from the toggle itself.
    hat->ToggleItem(9);
    EXPECT_FALSE(hat->buttonIsOn);
    EXPECT_FALSE(Saved().LoadUnLockedItem(CharacterNames::Yokozu, "Hat01"));
    EXPECT_EQ(Saved().GetCurrencyBalance(CurrencyName::Eraser), 0);
}

}  // namespace
}  // namespace skyrun::test
