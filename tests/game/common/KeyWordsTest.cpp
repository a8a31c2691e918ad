/*
 * Pins the text given for each character, follower and store value. Key words and enum names are
 * separate spellings, and they treat values outside the enum differently.
 */
#include "game/common/KeyWords.h"

#include <gtest/gtest.h>

#include "game/common/EnumNames.h"

namespace skyrun {
namespace {

TEST(KeyWordsTest, CharacterKeyWordsSpellCezarAsCaezarAndUnknownAsNA) {
    // 9 and -1 lie just outside the character range on either side and must give the fallback
    // word.
    const std::pair<int, const char*> cases[] = {
        {0, "Alien"},   {1, "Angel"},  {2, "Caezar"}, {3, "Cowboy"}, {4, "Mozart"}, {5, "Robot"},
        {6, "Vampire"}, {7, "Viking"}, {8, "Yokozu"}, {9, "N/A"},    {-1, "N/A"},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(CharacterKeyWord(static_cast<CharacterNames>(value)), word) << value;
}

TEST(KeyWordsTest, FollowerKeyWordsAndNoFollower) {
    const std::pair<int, const char*> cases[] = {
        {0, "Alien"}, {1, "Happy"}, {2, "Pirate"}, {3, "Ghost"}, {4, "Cool"}, {5, "Devil"},
        {6, "Cute"},  {7, "Poop"},  {8, "Kiss"},   {9, "Dumb"},  {-1, "N/A"}, {10, "N/A"},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(FollowerKeyWord(static_cast<FollowerNames>(value)), word) << value;
}

TEST(EnumNamesTest, OwnNamesKeepCezarAndNameEveryStore) {
    EXPECT_EQ(EnumName(CharacterNames::Cezar), "Cezar");
    // A value without a name comes out as its number here, where the key word functions give N/A.
    EXPECT_EQ(EnumName(static_cast<CharacterNames>(12)), "12");
    EXPECT_EQ(EnumName(CurrencyName::SpinnerTicket), "SpinnerTicket");
    EXPECT_EQ(EnumName(FollowerNames::None), "None");
    // Each store name must parse back to the same store, so a name missing from either direction
    // fails.
    for (int i = 0; i < kTargetAppstoreCount; ++i) {
        const auto store = static_cast<TargetAppstore>(i);
        EXPECT_EQ(ParseTargetAppstore(EnumName(store)), store);
    }
    EXPECT_EQ(ParseTargetAppstore("Tarvino_Android"), TargetAppstore::Tarvino_Android);
    // Parsing takes exact names only; other text gives an empty result and no default store.
    EXPECT_FALSE(ParseTargetAppstore("googleplay").has_value());
}

}  // namespace
}  // namespace skyrun
