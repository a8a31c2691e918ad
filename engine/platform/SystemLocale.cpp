/*
 * Picks the phrase-table language for the player. SystemLocales gathers candidates, first SDL's
 * preferred list and then the locale environment variables, and PreferredLanguage returns the
 * first one LanguageForLocale can map. Locales without a match are passed over, so a player
 * preferring Dutch and then French gets French.
 */
#include "engine/platform/SystemLocale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace skyrun {

namespace {
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsTraditionalChinese(const std::string& locale) {
    // Script first (zh-Hant), else the regions that write traditional characters.
    if (locale.find("hant") != std::string::npos) return true;
    // Must come before the region test: zh-Hans-HK is simplified although it contains -hk.
    if (locale.find("hans") != std::string::npos) return false;
    for (const char* region : {"_tw", "-tw", "_hk", "-hk", "_mo", "-mo"})
        if (locale.find(region) != std::string::npos) return true;
    return false;
}

std::vector<std::string> SystemLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null; the country may be null in any
        // entry.
        for (SDL_Locale* entry = list; entry->language; ++entry) {
            std::string locale = entry->language;
            if (entry->country) locale += std::string("_") + entry->country;
            locales.push_back(locale);
        }
        SDL_free(list);
    }
    // In POSIX order of precedence, LC_ALL overriding the others.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) locales.push_back(value);
    return locales;
}
}  // namespace

std::string SystemLocale::LanguageForLocale(std::string_view locale) {
    std::string lower = Lower(locale);
    // For pt_BR.UTF-8 this leaves "pt". Without a separator the whole text is kept, so the locale
    // C becomes "c" and matches nothing.
    std::string language = lower.substr(0, lower.find_first_of("_-.@"));
    if (language == "zh")
        return IsTraditionalChinese(lower) ? "ChineseTraditional" : "ChineseSimplified";
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"en", "English"}, {"de", "German"},   {"es", "Spanish"},           {"fr", "French"},
        {"it", "Italian"}, {"ja", "Japanese"}, {"pt", "Portuguese(Brazil)"}};
    for (const auto& [code, name] : kLanguages)
        if (language == code) return name;
    return {};
}

std::string SystemLocale::PreferredLanguage() {
    for (const std::string& locale : SystemLocales()) {
        std::string language = LanguageForLocale(locale);
        if (!language.empty()) return language;
    }
    return "English";
}

}  // namespace skyrun
