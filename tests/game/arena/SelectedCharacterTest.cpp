// The character the arena and the character screen show for what the saved data holds.
#include "game/arena/SelectedCharacter.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/economy/SavedDataFixture.h"
#include "game/save/DataStorage.h"

namespace skyrun::test {
namespace {

class SelectedCharacterTest : public SavedDataFixture {};

TEST_F(SelectedCharacterTest, OnlyAnOwnedChoiceIsShownAndAnythingElseIsTheRobot) {
    struct Case {
        std::optional<int> stored;
        bool alienOwned;
        CharacterNames shown;
    };
    // Vampire is owned in every row, so 6 is shown, while 0 depends on alienOwned. The values 42
    // and -1 name no character, and 7 is one not bought here.
    const Case cases[] = {
        {std::nullopt, true, CharacterNames::Robot},
        {5, false, CharacterNames::Robot},
        {0, true, CharacterNames::Alien},
        {0, false, CharacterNames::Robot},
        {42, true, CharacterNames::Robot},
        {-1, true, CharacterNames::Robot},
        {7, true, CharacterNames::Robot},
        {6, true, CharacterNames::Vampire},
    };
    for (const Case& c : cases) {
        // Purchases and the stored choice share these preferences, so without clearing them an
        // Alien bought in one row would still be owned in the next.
        prefs.DeleteAll();
        Saved().PurchasedCharacter(CharacterNames::Vampire);
        if (c.alienOwned) Saved().PurchasedCharacter(CharacterNames::Alien);
        // With no stored value the key stays absent, which is a different case from a stored 0,
        // the Alien.
        if (c.stored) prefs.SetInt("selected_player_character_index", *c.stored);
        EXPECT_EQ(SelectedCharacter::Owned(), c.shown) << c.stored.value_or(-99);
    }
}

}  // namespace
}  // namespace skyrun::test
