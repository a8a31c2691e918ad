#include "game/common/KeyWords.h"

#include <array>

namespace skyrun {

namespace {
// Cezar's key word carries an extra "a"; saved purchases depend on that spelling.
constexpr std::array<std::string_view, kCharacterCount> kCharacterWords{
    "Alien", "Angel", "Caezar", "Cowboy", "Mozart", "Robot", "Vampire", "Viking", "Yokozu"};
constexpr std::array<std::string_view, kFollowerCount> kFollowerWords{
    "Alien", "Happy", "Pirate", "Ghost", "Cool", "Devil", "Cute", "Poop", "Kiss", "Dumb"};
constexpr std::string_view kUnknownWord = "N/A";
}  // namespace

std::string_view CharacterKeyWord(CharacterNames character) {
    const auto index = static_cast<int>(character);
    return index >= 0 && index < kCharacterCount ? kCharacterWords[index] : kUnknownWord;
}

std::string_view FollowerKeyWord(FollowerNames follower) {
    const auto index = static_cast<int>(follower);
    return index >= 0 && index < kFollowerCount ? kFollowerWords[index] : kUnknownWord;
}

}  // namespace skyrun
