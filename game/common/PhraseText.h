#pragma once
// Translated phrases with their "NNNN" placeholder filled in.
#include <string>
#include <string_view>

namespace skyrun {

class PhraseText {
public:
    // The translation of `key` with every "NNNN" replaced by `value`.
    static std::string Replaced(std::string_view key, std::string_view value);
    static std::string Replaced(std::string_view key, long long value);
    // `text` with every "NNNN" replaced by `value`.
    static std::string Fill(std::string text, std::string_view value);
};

}  // namespace skyrun
