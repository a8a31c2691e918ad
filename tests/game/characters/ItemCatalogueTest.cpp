// The item catalogue file: read as the item art describes it, and a bad file or entry never
// stops the game.
#include "game/characters/ItemCatalogue.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun::test {
namespace {

// Feeds JSON text through a real file in a temporary folder, so reading the file is tested along
// with parsing it.
class ItemCatalogueTest : public ::testing::Test {
protected:
    // Quiet logging is a global switch, so the destructor turns it back on for later tests.
    ItemCatalogueTest() { Log::SetQuiet(true); }
    ~ItemCatalogueTest() override { Log::SetQuiet(false); }

    ItemCatalogue Read(std::string_view text) {
        return ItemCatalogue::Load(folder.Write("catalogue.json", text));
    }

    // Sums over all characters, so an item filed under the wrong owner still shows up in the
    // count.
    static int ItemCount(const ItemCatalogue& catalogue) {
        int count = 0;
        for (const CharacterItems& entry : catalogue.characters)
            count += static_cast<int>(entry.itemList.size());
        return count;
    }

    TempDir folder;
};

// Points are pixels in a 256-pixel art box that spans 1.5 units, measured from the top left with y
// downwards. Positions are relative to the box's centre with y upwards.
TEST_F(ItemCatalogueTest, ReadsPlacesOrdersAndItemsAsTheArtDescribesThem) {
    const ItemCatalogue catalogue = Read(R"({"characters": {"Vampire": {"folder": "vampire",
        "attachments": {"Cape": {"point": [128, 170], "order": 7},
                        "Hat": {"point": [0, 0], "order": 16}},
        "items": [{"name": "Leather Cape", "type": "Cape"}, {"name": "Bat Hat", "type": "Hat"}]}}})");
    // All nine characters get an entry although the text names one, and the entry's index is the
    // character's number, 6 for the vampire.
    ASSERT_EQ(catalogue.characters.size(), 9u);
    const CharacterItems& vampire = catalogue.characters[6];
    EXPECT_EQ(vampire.ownerName, CharacterNames::Vampire);
    ASSERT_EQ(vampire.itemList.size(), 2u);
    EXPECT_EQ(vampire.itemList[0].itemName, "Leather Cape");
    EXPECT_EQ(vampire.itemList[0].itemType, ItemTypes::Cape);
    EXPECT_EQ(vampire.itemList[0].itemIconSprite, "items/vampire/Leather Cape_icon");
    // Places are keyed by owner and kind together. A missing key makes at() throw, which fails the
    // test.
    const auto cape = catalogue.attachments.at({CharacterNames::Vampire, ItemTypes::Cape});
    EXPECT_FLOAT_EQ(cape.localPosition.x, 0.0f);
    // The cape's y of 170 lies 42 pixels below the centre at 128, hence -42 * 1.5 / 256, about
    // -0.246. Its x of 128 is the centre itself, so 0.
    EXPECT_FLOAT_EQ(cape.localPosition.y, -42.0f * 1.5f / 256.0f);
    EXPECT_EQ(cape.order, 7);
    const auto hat = catalogue.attachments.at({CharacterNames::Vampire, ItemTypes::Hat});
    EXPECT_FLOAT_EQ(hat.localPosition.x, -0.75f) << "the art box's top left corner";
    EXPECT_FLOAT_EQ(hat.localPosition.y, 0.75f);
}

// Damage is contained at the smallest level: a bad item is skipped while its neighbours stay, as
// with Dish, which survives next to Fin. A kind whose point lacks a second number has no place, so
// its items are dropped too.
TEST_F(ItemCatalogueTest, BadFilesAndEntriesLeaveHeadsBareWithoutStoppingTheGame) {
    struct Case {
        const char* what;
        const char* text;
        int items;
    };
    const Case cases[] = {
        {"not JSON", "{\"characters\": ", 0},
        {"no characters", "[1, 2]", 0},
        {"no folder", R"({"characters": {"Robot": {"items": []}}})", 0},
        {"unknown kind", R"({"characters": {"Robot": {"folder": "robot",
            "attachments": {"Hat": {"point": [1, 2], "order": 16}},
            "items": [{"name": "Dish", "type": "Hat"}, {"name": "Fin", "type": "Fin"}]}}})",
         1},
        {"kind without a place", R"({"characters": {"Robot": {"folder": "robot",
            "attachments": {"Hat": {"point": [1], "order": 16}},
            "items": [{"name": "Dish", "type": "Hat"}]}}})",
         0},
        {"odd records", R"({"characters": {"Robot": {"folder": "robot",
            "attachments": {"Hat": 5, "Glass": {"point": "here", "order": 1}},
            "items": "all"}, "Alien": 3}})",
         0},
        {"nameless item", R"({"characters": {"Robot": {"folder": "robot",
            "attachments": {"Hat": {"point": [1, 2], "order": 16}},
            "items": [{"name": "", "type": "Hat"}, {"type": "Hat"}, 7]}}})",
         0},
    };
    for (const Case& c : cases) {
        const ItemCatalogue catalogue = Read(c.text);
        // Even an unreadable file yields the full list of nine characters, so code that indexes by
        // character keeps working.
        EXPECT_EQ(catalogue.characters.size(), 9u) << c.what;
        EXPECT_EQ(ItemCount(catalogue), c.items) << c.what;
    }
    // A file that does not exist behaves like an empty catalogue.
    EXPECT_EQ(ItemCount(ItemCatalogue::Load(folder / "absent.json")), 0);
}

}  // namespace
}  // namespace skyrun::test
