// The top-accessory holder shows the stored choice; a stored choice it does not have shows none.
#include "game/characters/PlayerItems.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/SavedDataFixture.h"
#include "support/AppFixture.h"

namespace skyrun::test {
namespace {

// Each call of Shown builds a new holder under a new parent, so one test can try several stored
// choices without pieces from an earlier one being counted.
class PlayerItemsTest : public AppFixture, public SavedDataScope {
protected:
    // A holder of three accessories, started; the names of what it shows.
    std::vector<std::string> Shown() {
        GameObject* holder = world().CreateObject("Holder");
        auto* items = holder->AddComponent<PlayerItems>();
        // Each template renames the object it builds, so the name of a child tells which accessory
        // was shown.
        for (const char* name : {"Cap", "Crown", "Bow"})
            items->topAccessories.push_back(
                Template{name, [name](GameObject& root) { root.SetName(name); }});
        items->topAccessoriesParent = world().CreateObject("Top", &holder->transform());
        // The accessories and their parent must be set before this frame, in which the holder
        // starts and shows the stored choice.
        Frames(1);
        std::vector<std::string> names;
        for (Transform* child : items->topAccessoriesParent->transform().children())
            names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(PlayerItemsTest, ShowsTheStoredAccessoryAndNothingForOneItDoesNotHave) {
    struct Case {
        int stored;
        std::vector<std::string> shown;
    };
    // The stored number is an index into the three accessories: 2 is the last one, 3 is one past
    // the end and -1 lies before the start.
    const Case cases[] = {{0, {"Cap"}}, {2, {"Bow"}}, {3, {}}, {-1, {}}};
    for (const Case& c : cases) {
        prefs.SetInt("selectedTopAccessory", c.stored);
        EXPECT_EQ(Shown(), c.shown) << c.stored;
    }
}

TEST_F(PlayerItemsTest, AChoiceIsStoredForTheNextStart) {
    GameObject* holder = world().CreateObject("Holder");
    // This holder has no accessories and never runs a frame, so only the storing is tested. The
    // holder built by Shown then reads the 1 back.
    holder->AddComponent<PlayerItems>()->SelectTopAccessory(1);
    EXPECT_EQ(Int("selectedTopAccessory"), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Crown"});
}

}  // namespace
}  // namespace skyrun::test
