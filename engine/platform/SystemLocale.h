#pragma once
// The player's preferred language as the system reports it, as a phrase-table language name.
#include <string>
#include <string_view>

namespace skyrun {

class SystemLocale {
public:
    // The first preferred system locale the phrase table has a language for, else "English".
    static std::string PreferredLanguage();
    // The language name for a locale such as "de", "pt_BR.UTF-8" or "zh-Hant-TW"; empty when
    // the table has none.
    static std::string LanguageForLocale(std::string_view locale);
};

}  // namespace skyrun
