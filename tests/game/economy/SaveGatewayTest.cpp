// Saved keys are read and written only through DataStorage: outside game/save/ no game source
// reaches the installed preference store or names a saved key, so a key's spelling, default
// and damaged-data rule live in one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "support/GameSources.h"

namespace skyrun::test {
namespace {

TEST(SaveGatewayTest, OnlyTheSaveFolderTouchesTheStoreOrItsKeys) {
    static const std::regex direct(
        R"re(Platform::(Set)?Prefs\s*\(|PrefsNames::|game/save/PrefsNames\.h)re");
    ForEachGameSource([](const std::string& text, const std::string& file) {
        if (file.starts_with("game/save/")) return;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), direct);
             it != std::sregex_iterator(); ++it) {
            const long line = 1 + std::count(text.begin(), text.begin() + it->position(), '\n');
            ADD_FAILURE() << file << ":" << line << ": '" << it->str()
                          << "' outside game/save; add a DataStorage operation and call Saved()";
        }
    });
}

}  // namespace
}  // namespace skyrun::test
