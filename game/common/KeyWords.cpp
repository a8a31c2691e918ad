/*
 * Finds the word for a saved key in the shared spelling tables, with the enumeration number as the
 * row.
 */
#include "game/common/KeyWords.h"

#include "game/common/NameSpellings.h"

namespace skyrun {

namespace {
constexpr std::string_view kUnknownWord = "N/A";

template <std::size_t N>
std::string_view KeyWordOf(const std::array<NameSpelling, N>& table, int value) {
    // Unlike EnumName, all values without a row share one word, so their keys would not differ.
    return value >= 0 && value < static_cast<int>(N) ? table[value].keyWord : kUnknownWord;
}
}  // namespace

std::string_view CharacterKeyWord(CharacterNames character) {
    return KeyWordOf(kCharacterSpellings, static_cast<int>(character));
}

std::string_view FollowerKeyWord(FollowerNames follower) {
    return KeyWordOf(kFollowerSpellings, static_cast<int>(follower));
}

}  // namespace skyrun
