// The cosmetic catalogue, the icon grid, the worn items and where each character wears them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterItemManagerBase.h"
#include "game/characters/CowboyItemManager.h"
#include "game/characters/ItemCatalogue.h"
#include "game/characters/ItemIconScript.h"
#include "game/characters/ItemManager.h"
#include "game/characters/VampireItemManager.h"
#include "game/common/EnumNames.h"
#include "game/content/NamedItems.h"
#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"
#include "game/startup/StartingItems.h"
#include "game/templates/CharacterDressing.h"
#include "game/templates/SelectionCards.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Runs ItemManager on the built catalogue and a bare grid container, without the selection screen.
// Models get their items from this manager, so a test that edits characterItems or the saves
// affects the models and grids it builds afterwards.
class ItemManagerTest : public AppFixture, public SavedDataScope {
protected:
    ItemManagerTest() {
        GameObject* holder = world().CreateObject("ItemManager");
        items = holder->AddComponent<ItemManager>();
        items->characterItems = ItemCatalogue::Build();
        items->itemIconTemplate = SelectionCards::ItemIcon();
        items->itemContainer = world().CreateObject("Grid");
        items->itemContainer->AddComponent<RectTransform>();
    }

    // A model of `character` dressed from this catalogue, started.
    CharacterItemManagerBase& Model(CharacterNames character) {
        // The manager has to be handed over before the frame runs, because the model puts on its
        // saved items as it starts. Saves meant to show on the model must therefore be written
        // before this call.
        GameObject* model = world().CreateObject("Model");
        CharacterItemManagerBase* manager = CharacterDressing::Equip(*model, character);
        manager->SetItemManager(items);
        Frames(1);
        return *manager;
    }

    std::vector<std::string> GridNames() {
        std::vector<std::pair<float, std::string>> placed;
        for (ItemIconScript* icon : world().FindObjectsOfType<ItemIconScript>()) {
            const Vec2 at = icon->gameObject().GetComponent<RectTransform>()->anchoredPosition();
            // Builds a sort key that reads the grid row by row. Y falls going down, so (345, -25)
            // gives 2845 and (25, -185) gives 18525: the last icon of one row still sorts before
            // the first of the next.
            placed.emplace_back(at.x - at.y * 100.0f, icon->GetItemClass().itemName);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> names;
        for (const auto& entry : placed) names.push_back(entry.second);
        return names;
    }

    ItemManager* items = nullptr;
};

TEST_F(ItemManagerTest, TheCatalogueHoldsEveryNamedItemOnAPlaceItsCharacterHas) {
    const auto& named = NamedItems();
    const std::vector<CharacterItems> catalogue = ItemCatalogue::Build();
    ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(kCharacterCount));
    for (const CharacterItems& entry : catalogue) {
        SCOPED_TRACE(EnumName(entry.ownerName));
        CharacterItemManagerBase& model = Model(entry.ownerName);
        std::vector<std::string> names;
        for (const ItemClass& item : entry.itemList) {
            names.push_back(item.itemName);
            // Assigned directly, without the icon logic that swaps items of one kind, so the
            // pieces pile up and can be counted together.
            model.AssignItem(item);
        }
        if (named.contains(entry.ownerName)) {
            for (const std::string& name : named.at(entry.ownerName))
                EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
        }
        // A set drops repeats, so equal sizes mean that no name occurs twice for this character.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        Frames(1);
        int pieces = 0;
        // Looks at the model's direct children as attachment points and counts what hangs on each.
        // An item whose type has no place on this character would leave the sum short.
        for (Transform* point : model.transform().children()) pieces += point->childCount();
        EXPECT_EQ(pieces, static_cast<int>(names.size())) << "every item found its place";
    }
}

TEST_F(ItemManagerTest, EveryItemTheFirstLaunchesPutOnIsInTheCatalogue) {
    StartingItems::Give(StartingItems::kRobotItems);
    StartingItems::Give(StartingItems::kDeveloperRobotItems);
    int stored = 0;
    // Adds 1 for each key with this ending, whatever its value.
    for (const auto& [key, value] : prefs.Values()) stored += key.ends_with("_isAssigned");
    int found = 0;
    for (int c = 0; c < kCharacterCount; ++c)
        found += static_cast<int>(items->GetAssignedItems(static_cast<CharacterNames>(c)).size());
    // A starting item whose name is not in the catalogue is stored but not found again, which
    // leaves found below stored.
    EXPECT_EQ(found, stored);
    // Pins the number as well, since two empty results would also be equal.
    EXPECT_EQ(stored, 18);
}

TEST_F(ItemManagerTest, WornItemsComeInCatalogueOrderAndAFreshStoreWearsNothing) {
    EXPECT_TRUE(items->GetAssignedItems(CharacterNames::Vampire).empty());
    // Saved in the opposite order to the one expected below, so the result shows the catalogue's
    // order and not the order of saving. Glass is stored as not worn and must be left out.
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bow Tie", true);
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bat Hat", true);
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Glass", false);
    std::vector<std::string> worn;
    for (const ItemClass& item : items->GetAssignedItems(CharacterNames::Vampire))
        worn.push_back(item.itemName);
    EXPECT_EQ(worn, (std::vector<std::string>{"Bat Hat", "Bow Tie"}));
    EXPECT_TRUE(items->GetAssignedItems(CharacterNames::Viking).empty()) << "owner keys differ";
}

TEST_F(ItemManagerTest, AVampireCapeGoesOnAndOffItsOwnPlaceOnly) {
    Saved().SaveAssignedItem(CharacterNames::Vampire, "Bow Tie", true);
    auto& vampire = static_cast<VampireItemManager&>(Model(CharacterNames::Vampire));
    // Position 6 is the Vampire's entry, so this lookup follows the order in which the catalogue
    // is built.
    const auto& vampireItems = items->characterItems[6].itemList;
    const auto cape =
        *std::ranges::find(vampireItems, std::string("Leather Cape"), &ItemClass::itemName);
    ASSERT_EQ(cape.itemType, ItemTypes::Cape);
    vampire.AssignItem(cape);
    EXPECT_EQ(vampire.capeTransform->transform().childCount(), 1);
    vampire.UnAssignItem(cape);
    // The cape leaves its attachment point only once the frame has run. The bow tie, put on from
    // the saves when the model started, must still be there.
    Frames(1);
    EXPECT_EQ(vampire.capeTransform->transform().childCount(), 0);
    EXPECT_EQ(vampire.bowTieTransform->transform().childCount(), 1);
}

TEST_F(ItemManagerTest, TheCowboysStickersSitOnItsStickerPlace) {
    Saved().SaveAssignedItem(CharacterNames::Cowboy, "Sticker02", true);
    auto& cowboy = static_cast<CowboyItemManager&>(Model(CharacterNames::Cowboy));
    EXPECT_EQ(cowboy.stickerTransform->transform().childCount(), 1);
    // The empty hat point rules out a sticker that landed there instead.
    EXPECT_EQ(cowboy.hatTransform->transform().childCount(), 0);
}

TEST_F(ItemManagerTest, ASevenItemGridFillsRowsOfThreeThreeOneInANewOrderEachTime) {
    // Cuts the catalogue down to one entry and rewrites it as an Angel with seven numbered items.
    // Seven fills two rows of three and leaves one icon over, which tests the short last row.
    items->characterItems.resize(1);
    items->characterItems[0].ownerName = CharacterNames::Angel;
    items->characterItems[0].itemList.resize(7);
    for (int i = 0; i < 7; ++i)
        items->characterItems[0].itemList[static_cast<std::size_t>(i)].itemName =
            "Item" + std::to_string(i);
    CharacterItemManagerBase& angel = Model(CharacterNames::Angel);
    // A fixed seed gives the shuffles below the same course on each run.
    Random::Seed(7);
    items->PlaceAllItems(angel);
    std::set<std::pair<float, float>> spots;
    for (ItemIconScript* icon : world().FindObjectsOfType<ItemIconScript>()) {
        const Vec2 at = icon->gameObject().GetComponent<RectTransform>()->anchoredPosition();
        spots.emplace(at.x, at.y);
    }
    // Spots start at 25 and lie 160 apart, giving columns 25, 185 and 345. The seventh icon opens
    // the third row at -25 - 2 * 160 = -345.
    const std::set<std::pair<float, float>> expected{
        {25, -25}, {185, -25}, {345, -25}, {25, -185}, {185, -185}, {345, -185}, {25, -345}};
    EXPECT_EQ(spots, expected);
    const std::vector<std::string> first = GridNames();
    bool reordered = false;
    // A shuffle may by chance repeat the first order, so up to five rebuilds are tried and one
    // different order is enough.
    for (int build = 0; build < 5 && !reordered; ++build) {
        items->PlaceAllItems(angel);
        // The icons of the previous grid go away during this frame. Reading the names earlier
        // would mix both grids.
        Frames(1);
        const std::vector<std::string> again = GridNames();
        // Compared as sets, so the order may change but no item may be lost or swapped for
        // another.
        EXPECT_EQ(std::set<std::string>(again.begin(), again.end()),
                  std::set<std::string>(first.begin(), first.end()));
        reordered = again != first;
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(items->itemContainer->transform().childCount(), 7) << "the old grid is gone";
}

TEST_F(ItemManagerTest, OnlyASelectedFollowerThePlayerOwnsGivesItsTemplate) {
    // Only slot 3, the Ghost's, gets a template here, so a returned template can be told by its
    // name.
    items->followerTemplates[3] = Template{"ghost", [](GameObject&) {}};
    EXPECT_FALSE(items->GetAssignedFollower());
    EXPECT_EQ(ItemManager::OwnedSelectedFollower(), -1);
    // Damaged saved data: a follower never bought, numbers out of range.
    for (const int damaged : {3, 10, 1000}) {
        // Created anew for each value, so a warning logged for one number cannot count for the
        // next.
        LogCapture log;
        Saved().SaveSelectedFollower(damaged);
        EXPECT_FALSE(items->GetAssignedFollower()) << damaged;
        EXPECT_EQ(ItemManager::OwnedSelectedFollower(), -1) << damaged;
        EXPECT_GT(log.CountWarnings(), 0) << damaged;
    }
    Saved().PurchaseFollower(FollowerNames::Ghost);
    Saved().SaveSelectedFollower(FollowerNames::Ghost);
    // The same number 3 was refused in the loop above; the purchase is what makes it count now.
    EXPECT_EQ(items->GetAssignedFollower().name, "ghost");
    EXPECT_EQ(ItemManager::OwnedSelectedFollower(), 3);
}

}  // namespace
}  // namespace skyrun::test
