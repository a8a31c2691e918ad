/*
 * Turns enumeration values into their own names by using the number as an index into a name table,
 * and turns a store name back into its value. Characters and followers read the spelling table
 * shared with the key words; currencies and stores have their tables here.
 */
#include "game/common/EnumNames.h"

#include <array>

#include "game/common/NameSpellings.h"

namespace skyrun {

namespace {
constexpr std::array<std::string_view, 3> kCurrencyNames{"Eraser", "KiroCoin", "SpinnerTicket"};
// Order must follow the TargetAppstore numbers, as both EnumName and ParseTargetAppstore go by
// position. A name left out would still compile and leave an empty one at the end.
constexpr std::array<std::string_view, kTargetAppstoreCount> kStoreNames{
    "Appstore",   "GooglePlay",  "CafeBazaar",      "Amazon",
    "Charkhoone", "Tarvino_iOS", "Tarvino_Android", "Morvex"};

// Undefined values print as their number, so a damaged value still makes a distinct key.
template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && value < static_cast<int>(N)) return std::string(names[value]);
    return std::to_string(value);
}

template <std::size_t N>
std::string OwnNameOf(const std::array<NameSpelling, N>& table, int value) {
    if (value >= 0 && value < static_cast<int>(N)) return std::string(table[value].own);
    return std::to_string(value);
}
}  // namespace

std::string EnumName(CharacterNames character) {
    return OwnNameOf(kCharacterSpellings, static_cast<int>(character));
}

std::string EnumName(FollowerNames follower) {
    // None is -1 and has no row, so without this line it would come out as "-1".
    if (follower == FollowerNames::None) return "None";
    return OwnNameOf(kFollowerSpellings, static_cast<int>(follower));
}

std::string EnumName(CurrencyName currency) {
    return NameOf(kCurrencyNames, static_cast<int>(currency));
}

std::string EnumName(TargetAppstore store) {
    return NameOf(kStoreNames, static_cast<int>(store));
}

std::optional<TargetAppstore> ParseTargetAppstore(std::string_view name) {
    // Only names match: the decimal text that EnumName gives an undefined store is not read back.
    for (int i = 0; i < kTargetAppstoreCount; ++i)
        if (kStoreNames[i] == name) return static_cast<TargetAppstore>(i);
    return std::nullopt;
}

}  // namespace skyrun
