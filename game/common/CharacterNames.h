#pragma once
// The nine playable characters, by the number the saved data and the templates use.
#include <cstdint>

namespace skyrun {

enum class CharacterNames : std::int32_t {
    Alien = 0,
    Angel = 1,
    Cezar = 2,
    Cowboy = 3,
    Mozart = 4,
    Robot = 5,
    Vampire = 6,
    Viking = 7,
    Yokozu = 8,
};

inline constexpr int kCharacterCount = 9;

}  // namespace skyrun
