/*
 * Runs a table of locale strings through LanguageForLocale and compares each result with the
 * expected language name.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>

#include <vector>

namespace skyrun {
namespace {

TEST(SystemLocale, MapsLocalesToPhraseTableLanguages) {
    // Separators, letter case and encoding suffixes must not matter. For Chinese the script
    // outranks the region: zh-HK is Traditional but zh-Hans-HK is Simplified. An empty result
    // means that no language matches.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en_US.UTF-8", "English"},
        {"de", "German"},
        {"es_MX", "Spanish"},
        {"fr-CA", "French"},
        {"it_IT@euro", "Italian"},
        {"ja_JP.UTF-8", "Japanese"},
        {"pt_PT", "Portuguese(Brazil)"},
        {"PT-br", "Portuguese(Brazil)"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh-Hans-HK", "ChineseSimplified"},
        {"C", ""},
        {"POSIX", ""},
        {"ru_RU", ""},
        {"", ""},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(SystemLocale::LanguageForLocale(locale), language) << locale;
}

}  // namespace
}  // namespace skyrun
