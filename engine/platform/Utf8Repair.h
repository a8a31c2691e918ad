#pragma once
// Text files written by people (the phrase table) can hold bytes that are not UTF-8; they are
// shown as U+FFFD rather than passed on to code that expects well-formed text.
#include <string>

namespace skyrun {

class Utf8Repair {
public:
    // Replaces each malformed sequence of `text` (stray continuation bytes, truncated or
    // overlong sequences, surrogates, code points past U+10FFFF) by U+FFFD; true when any was.
    static bool Repair(std::string& text);
};

}  // namespace skyrun
