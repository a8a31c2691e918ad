/*
 * Looks up a phrase by key and puts a value in place of its placeholders; numbers go through the
 * text overload.
 */
#include "game/common/PhraseText.h"

#include "engine/platform/Platform.h"

namespace skyrun {

std::string PhraseText::Fill(std::string text, std::string_view value) {
    constexpr std::string_view kPlaceholder = "NNNN";
    // The search resumes behind the inserted value, so a value that itself contains "NNNN" is not
    // expanded again and cannot loop forever.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + value.size()))
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

std::string PhraseText::Replaced(std::string_view key, std::string_view value) {
    return Fill(Platform::Localization().Translate(key), value);
}

std::string PhraseText::Replaced(std::string_view key, long long value) {
    return Replaced(key, std::to_string(value));
}

}  // namespace skyrun
