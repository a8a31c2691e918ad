#pragma once
// Both spellings of every character and follower, in one table: the own name (logs, item and
// balance keys, options) and the key word its purchase key is saved under. They differ only
// where saved keys fixed an old spelling (Cezar's key word is "Caezar"); saved data depends on
// both, so neither may change.
#include <array>
#include <string_view>

#include "game/common/CharacterNames.h"
#include "game/common/FollowerNames.h"

namespace skyrun {

struct NameSpelling {
    std::string_view own;
    std::string_view keyWord;
};

// Indexed by the CharacterNames number.
inline constexpr std::array<NameSpelling, kCharacterCount> kCharacterSpellings{{
    {"Alien", "Alien"},
    {"Angel", "Angel"},
    {"Cezar", "Caezar"},
    {"Cowboy", "Cowboy"},
    {"Mozart", "Mozart"},
    {"Robot", "Robot"},
    {"Vampire", "Vampire"},
    {"Viking", "Viking"},
    {"Yokozu", "Yokozu"},
}};

// Indexed by the FollowerNames number (None, -1, has no row).
inline constexpr std::array<NameSpelling, kFollowerCount> kFollowerSpellings{{
    {"Alien", "Alien"},
    {"Happy", "Happy"},
    {"Pirate", "Pirate"},
    {"Ghost", "Ghost"},
    {"Cool", "Cool"},
    {"Devil", "Devil"},
    {"Cute", "Cute"},
    {"Poop", "Poop"},
    {"Kiss", "Kiss"},
    {"Dumb", "Dumb"},
}};

}  // namespace skyrun
