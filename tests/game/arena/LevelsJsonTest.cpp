/*
 * Checks the reading of level lists from JSON, from the shipped file to broken input. The designed
 * levels are read through the default path and held to rules of play and pacing, then formatted
 * and parsed again to show nothing is lost. Parse and ReadFile hand back an optional list and fill
 * in an error text, whereas Load always gives a list here, logging a warning and falling back to
 * the built-in levels when the file is no use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "game/levels/LevelsJson.h"

namespace skyrun::test {
namespace {

// A failed read is recorded without stopping the test, and an empty list comes back. Callers that
// loop over the result check its size first, or they would pass with nothing examined.
std::vector<LevelClass> DesignedLevels() {
    std::string error;
    auto levels = LevelsJson::ReadFile(LevelsJson::DefaultPath(), error);
    EXPECT_TRUE(levels) << error;
    return levels.value_or(std::vector<LevelClass>{});
}

int HighestPriority(const LevelClass& level) {
    int highest = 0;
    // Starting from 0 means a level without enemies gives 0.
    for (const LeveledEnemyClass& entry : level.enemies)
        highest = std::max(highest, entry.spawnPriority);
    return highest;
}

TEST(LevelsJsonTest, EveryDesignedLevelIsPlayable) {
    std::vector<LevelClass> levels = DesignedLevels();
    // Thirty levels are played as designed; the last record is replaced by generated ones.
    ASSERT_GE(levels.size(), 31u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelClass& level = levels[i];
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_GE(level.startingStarCount, 1);
        EXPECT_GE(level.startingEnemyCount, 1);
        EXPECT_LE(level.startingEnemyCount, level.maxEnemyCount);
        ASSERT_FALSE(level.enemies.empty());
        // Adds up the spawns the entries allow. With a starting count of 3 and two entries of
        // enemyMax 1, the sum is 2 and the level fails, as its opening could not be filled.
        int spawns = 0;
        for (const LeveledEnemyClass& entry : level.enemies) {
            int type = static_cast<int>(entry.enemyType);
            EXPECT_TRUE(type >= 0 && type < kEnemyTypeCount) << type;
            // The wind is a mystery box's gust, not an enemy a level spawns.
            EXPECT_NE(entry.enemyType, EnemyTypes::wind);
            EXPECT_GE(entry.enemyMax, 1);
            EXPECT_GE(entry.spawnPriority, 1);
            spawns += entry.enemyMax;
        }
        EXPECT_GE(spawns, level.startingEnemyCount) << "the opening arrivals run out";
    }
}

TEST(LevelsJsonTest, DesignedLevelsTeachOneKindAtATimeAndRampGently) {
    std::vector<LevelClass> levels = DesignedLevels();
    ASSERT_FALSE(levels.empty());
    // Kinds seen in earlier records. It is updated only after a record has been checked, so that
    // record's own new kind still counts as fresh.
    std::set<EnemyTypes> met;
    int lastWaves = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const LevelClass& level = levels[i];
        // A set, so a new kind listed in several entries of one level counts once.
        std::set<EnemyTypes> fresh;
        for (const LeveledEnemyClass& entry : level.enemies)
            if (!met.contains(entry.enemyType)) fresh.insert(entry.enemyType);
        EXPECT_LE(fresh.size(), 1u);
        // A new kind comes first, alone, before the familiar ones.
        for (const LeveledEnemyClass& entry : level.enemies) {
            // The first record is exempt, having no familiar kinds to come before. Later, the new
            // kind must hold the level's highest priority; a tie with a familiar kind also passes.
            if (i > 0 && fresh.contains(entry.enemyType)) {
                EXPECT_EQ(entry.spawnPriority, HighestPriority(level));
            }
        }
        met.insert(fresh.begin(), fresh.end());
        // Counts the levels that have an invert, over the whole list.
        lastWaves += level.hasInvert ? 1 : 0;
        if (i == 0) continue;
        // Neighbouring records may differ by one at most, up or down: 3 stars then 4 passes, 3
        // then 5 fails.
        EXPECT_LE(std::abs(level.startingStarCount - levels[i - 1].startingStarCount), 1);
        EXPECT_LE(std::abs(level.maxEnemyCount - levels[i - 1].maxEnemyCount), 1);
    }
    EXPECT_GE(lastWaves, 5);
    EXPECT_GE(met.size(), 9u) << "every kind a level spawns appears in the designed levels";
}

TEST(LevelsJsonTest, LeftOutFieldsTakeTheirDefaults) {
    std::string error;
    auto levels = LevelsJson::Parse(R"({"levels": [{"note": "n", "startingStarCount": 4,
        "maxEnemyCount": 3, "startingEnemyCount": 2,
        "enemies": [{"enemyType": "Cloud02", "enemyMax": 1, "spawnPriority": 6}]}]})",
                                    error);
    ASSERT_TRUE(levels) << error;
    // The leading 5 and both false values are not in the text, so they are the defaults. The
    // "note" field is accepted without leaving a trace in the result.
    const LevelClass expected{5, 4, 3, 2, false, {{EnemyTypes::Cloud02, 1, 6, false}}};
    EXPECT_EQ(*levels, std::vector<LevelClass>{expected});
}

TEST(LevelsJsonTest, BadDataNamesTheRecordAndField) {
    const std::string good =
        R"("startingStarCount": 3, "maxEnemyCount": 2, "startingEnemyCount": 1)";
    // This spelling of the kind is the one the format accepts: in the case that puts "Soldier"
    // after it, the error falls on enemies[1], not on this entry at enemies[0].
    const std::string entry = R"({"enemyType": "Soldior", "enemyMax": 2, "spawnPriority": 9})";
    // Puts a good record in front of the one under test, so a message naming record 1 shows that
    // the index is counted from 0 and is not just a fixed first record.
    auto file = [&](const std::string& second) {
        return R"({"levels": [{)" + good + R"(, "enemies": []}, {)" + second + "}]}";
    };
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"{\"levels\": [", "not JSON: syntax error at byte"},
        {"[]", "an object with a \"levels\" list"},
        {R"({"levels": [], "extra": 1})", "field 'extra': unknown field"},
        {file(R"("startingStarCount": 3, "startingEnemyCount": 1, "enemies": [])"),
         "record 1, field 'maxEnemyCount': missing"},
        {file(good + R"(, "startingStarcount": 3, "enemies": [])"),
         "record 1, field 'startingStarcount': unknown field"},
        {file(
             R"("startingStarCount": -1, "maxEnemyCount": 2, "startingEnemyCount": 1, "enemies": [])"),
         "record 1, field 'startingStarCount': must be a whole number from 0 up, not -1"},
        {file(
             R"("startingStarCount": 2.5, "maxEnemyCount": 2, "startingEnemyCount": 1, "enemies": [])"),
         "field 'startingStarCount': must be a whole number"},
        {file(
             R"("startingStarCount": 3000000000, "maxEnemyCount": 2, "startingEnemyCount": 1, "enemies": [])"),
         "field 'startingStarCount': must be a whole number"},
        {file(good + R"(, "hasInvert": "yes", "enemies": [])"),
         "record 1, field 'hasInvert': must be true or false"},
        {file(good + R"(, "enemies": {})"), "record 1, field 'enemies': must be a list"},
        {file(good + R"(, "enemies": [7])"), "record 1, enemies[0]: must be an object"},
        {file(good + R"(, "enemies": [)" + entry +
              R"(, {"enemyType": "Soldier", "enemyMax": 1, "spawnPriority": 9}])"),
         "record 1, enemies[1], field 'enemyType': not an enemy kind: \"Soldier\""},
        {file(good + R"(, "enemies": [{"enemyType": 3, "enemyMax": 1, "spawnPriority": 9}])"),
         "record 1, enemies[0], field 'enemyType': not an enemy kind: 3"},
        {file(good + R"(, "enemies": [{"enemyType": "Big", "spawnPriority": 9}])"),
         "record 1, enemies[0], field 'enemyMax': missing"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelsJson::Parse(c.text, error)) << c.text;
        // Only part of the message has to match, so the wording around it can change without
        // breaking the test.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\n  -> " << error;
    }
}

TEST(LevelsJsonTest, FormattedLevelsReadBackTheSame) {
    std::vector<LevelClass> levels = DesignedLevels();
    // An edge record to go with the designed ones: zero counts, an invert and no enemies. Its wave
    // count of 0 differs from the default of 5, so a formatter that left it out would read back as
    // 5 and fail.
    levels.push_back({0, 0, 0, 0, true, {}});
    // The empty list must survive as well. Parse accepts it; it is Load that turns an empty list
    // down.
    for (const auto& list : {levels, std::vector<LevelClass>{}}) {
        std::string error;
        auto again = LevelsJson::Parse(LevelsJson::Format(list), error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(*again, list);
    }
}

TEST(LevelsJsonTest, AnUnreadableListLogsWhyAndPlaysTheBuiltInLevel) {
    TempDir dir;
    const struct {
        std::string name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"broken.json", R"({"levels": [{"startingStarCount": 3}]})",
         "field 'maxEnemyCount': missing"},
        {"empty.json", R"({"levels": []})", "list is empty"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count of exactly one warning from including those
        // of the case before.
        LogCapture log;
        EXPECT_EQ(LevelsJson::Load(dir.Write(c.name, c.text)), LevelsJson::Fallback()) << c.name;
        EXPECT_EQ(log.CountWarnings(c.reason), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.name)) << c.name;
    }
    LogCapture log;
    EXPECT_EQ(LevelsJson::Load(dir / "missing.json"), LevelsJson::Fallback());
    EXPECT_EQ(log.CountWarnings("no such file"), 1);
    // The director never plays the last record as designed, so the safe level comes first.
    std::vector<LevelClass> fallback = LevelsJson::Fallback();
    // Two records are the least that let the first be played, given that the last is replaced.
    ASSERT_EQ(fallback.size(), 2u);
    EXPECT_EQ(fallback[0].enemies.size(), 1u);
    EXPECT_EQ(fallback[0].enemies[0].enemyType, EnemyTypes::Soldier);
    EXPECT_LE(fallback[0].startingEnemyCount, fallback[0].maxEnemyCount);
}

}  // namespace
}  // namespace skyrun::test
