// The level file as a hostile editor could leave it: a message, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/LevelsJson.h"

namespace skyrun {
namespace {

TEST(LevelsJsonHostile, DeeplyNestedOrHugeValuesAreReportedShortly) {
    // The brackets balance, so this is well-formed JSON nested 200000 deep; the complaint expected
    // is about the wrong kind of value, not about syntax.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The fields stand without their braces so that a case can splice more fields in after them.
    const std::string record =
        R"("startingStarCount": 3, "maxEnemyCount": 2, "startingEnemyCount": 1)";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {R"({"levels": [)" + deep + "]}", "must be an object, not a list"},
        {R"({"levels": [{"startingStarCount": )" + deep +
             R"(, "maxEnemyCount": 2, "startingEnemyCount": 1, "enemies": []}]})",
         "must be a whole number from 0 up, not a list"},
        {R"({"levels": [{)" + record + R"(, "hasInvert": ")" + std::string(100000, 'x') +
             R"(", "enemies": []}]})",
         "must be true or false, not \"xxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string error;
        EXPECT_FALSE(LevelsJson::Parse(c.text, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 200);
        // The message may quote the start of a bad value but not all of it: the 100000 x's must be
        // cut to keep it under 200 bytes.
        EXPECT_LT(error.size(), 200u);
    }
}

}  // namespace
}  // namespace skyrun
