// Saved data with random values of random types under every key the game reads: each read is
// either the stored number or the key's default with a warning naming the key, and the game's
// readers and start-up run through it without a crash.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "game/save/DataStorage.h"
#include "game/session/GameSession.h"
#include "game/startup/Initialize.h"

namespace skyrun {
namespace {

// Key names go into SQL text between single quotes without escaping, so a name added here must not
// contain a quote. The list is built once and returned by reference. A key left out of it gets no
// row from Fill and no check in CheckHonestReads.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = {"currency_KiroCoin_balance",
                                                  "currency_Eraser_balance",
                                                  "selected_player_character_index",
                                                  "selected_player_follower_index",
                                                  "player_highscore",
                                                  "last_level_reached",
                                                  "rounds_played",
                                                  "remained_videos_5",
                                                  "last_spin_time",
                                                  "last_session_time",
                                                  "sfx_volume",
                                                  "music_volume",
                                                  "graphics_quality",
                                                  "reward_day",
                                                  "is_first_session",
                                                  "character_Robot_purchased",
                                                  "Robot_Propler_isAssigned",
                                                  "SkipThisVersion"};
    return keys;
}

// A value column as SQL: numbers at and past every limit, numbers as text, junk and nothing.
std::string RandomValue(std::mt19937& random) {
    // Entries are SQL literals pasted as they stand, so text carries its own quotes and x'..' is a
    // blob. 2147483648 and -2147483649 lie one past the int range at either end, 1e300 and -1e39
    // lie past a float's, and the last entry is a text of 5000 nines.
    static const std::vector<std::string> values = {"0",
                                                    "1",
                                                    "-1",
                                                    "5000",
                                                    "2147483647",
                                                    "2147483648",
                                                    "-2147483649",
                                                    "9223372036854775807",
                                                    "-9223372036854775808",
                                                    "0.5",
                                                    "3.0",
                                                    "-0.0",
                                                    "1e300",
                                                    "-1e39",
                                                    "'777'",
                                                    "' 7'",
                                                    "'0.25'",
                                                    "'nan'",
                                                    "'inf'",
                                                    "'1e99'",
                                                    "'-8584975396854775808'",
                                                    "''",
                                                    "'abc'",
                                                    "x'ff00'",
                                                    "x''",
                                                    "NULL",
                                                    "'" + std::string(5000, '9') + "'"};
    return values[random() % values.size()];
}

// The type is drawn apart from the value, so a row may declare one type and hold another. 0, 1 and
// 2 are listed twice and fill 6 of the 10 places; the rest are 7, -1, a text and a fraction.
std::string RandomType(std::mt19937& random) {
    static const std::vector<std::string> types = {"0", "1", "2",  "0",     "1",
                                                   "2", "7", "-1", "'int'", "1.5"};
    return types[random() % types.size()];
}

// Replaces the whole table in one transaction, so nothing from an earlier round survives, the
// game's own writes included. About one key in four gets no row, which covers reads of a missing
// key.
void Fill(sqlite3* db, std::mt19937& random) {
    std::string sql = "BEGIN; DELETE FROM prefs;";
    for (const std::string& key : Keys())
        if (random() % 4 != 0)
            sql += "INSERT INTO prefs VALUES('" + key + "', " + RandomType(random) + ", " +
                   RandomValue(random) + ");";
    sql += "COMMIT;";
    // A failed ASSERT returns from this helper alone; the round loop notices it through
    // HasFatalFailure.
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The sentinel is no value the rows hold, so a read that gives it was a fallback.
constexpr int kIntSentinel = -424242;
constexpr float kFloatSentinel = -4242.5f;
constexpr const char* kTextSentinel = "<default>";

// Reads every key as int, float and text under one capture. The warning count is a running total,
// so the earlier counts are taken off: with a total of 1 after the int read and 2 after the float
// read, the float read warned 2 - 1 = 1 time.
void CheckHonestReads(SqlitePreferenceStore& store) {
    for (const std::string& key : Keys()) {
        SCOPED_TRACE(key);
        LogCapture capture;
        const bool intFell = store.GetInt(key, kIntSentinel) == kIntSentinel;
        // The quotes around the key keep it from matching inside a longer name.
        const int intWarnings = capture.CountWarnings("'" + key + "'");
        const float real = store.GetFloat(key, kFloatSentinel);
        const int floatWarnings = capture.CountWarnings("'" + key + "'") - intWarnings;
        const bool textFell = store.GetString(key, kTextSentinel) == kTextSentinel;
        const int textWarnings =
            capture.CountWarnings("'" + key + "'") - intWarnings - floatWarnings;
        // A warning always means the default was given.
        if (intWarnings > 0) {
            // The check runs one way: a default that comes without a warning passes, as it may for
            // a key with no row.
            ASSERT_TRUE(intFell);
        }
        if (floatWarnings > 0) {
            ASSERT_EQ(real, kFloatSentinel);
        }
        if (textWarnings > 0) {
            ASSERT_TRUE(textFell);
        }
        // Holds for stored values such as 1e300 or 'inf' too, which a plain conversion to float
        // would turn into infinity.
        ASSERT_TRUE(std::isfinite(real));
        ASSERT_LE(intWarnings + floatWarnings + textWarnings, 3);
    }
}

// Most results are dropped, since getting through the calls is the point. The rows reach Saved()
// by way of Platform::SetPrefs, so that has to be set first.
void RunTheGameReaders() {
    for (int c = 0; c < 3; ++c) Saved().GetCurrencyBalance(static_cast<CurrencyName>(c));
    Saved().LoadSelectedCharacter();
    Saved().LoadSelectedFollower();
    Saved().SetCurrentPlayedRound(Saved().GetCurrentPlayedRound() + 1);
    Saved().SetCharacterUsedVideos(CharacterNames::Robot,
                                   Saved().GetCharacterUsedVideos(CharacterNames::Robot) + 1);
    // On a stored balance of 2147483647 this sum passes the int range; on 5000 it gives
    // 2000005000, which still fits.
    Saved().AddCurrencyItem(CurrencyName::KiroCoin, 2000000000);
    ASSERT_TRUE(std::isfinite(Saved().GetSpinTime()));
    Saved().GetLastSessionTime();
    for (int s = 0; s < 3; ++s)
        ASSERT_TRUE(
            std::isfinite(Saved().GetSettings(static_cast<DataStorage::SettingSections>(s))));
    Initialize startup;
    startup.SetOptions();
    // Robot has to count as purchased after start-up, whatever its purchase row held.
    EXPECT_TRUE(Saved().IsCharacterPurchased(CharacterNames::Robot));
}

// Two connections share one file: the raw one writes the rows and the store reads them back. The
// store opens first, because Fill expects the prefs table to exist.
TEST(SavedDataFuzz, RandomValuesAndTypesAreReadOrReportedAndTheGameRunsOnThem) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    SqlitePreferenceStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Spares a wait for the disk at each of up to 1000 commits; the file is temporary, so
    // durability does not matter.
    sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    Platform::SetPrefs(&store);
    Log::SetQuiet(true);
    // A fixed seed brings a failing round back on the next run under the same round number.
    std::mt19937 random(31);
    for (int round = 0; round < 1000 && !HasFatalFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Fill(raw, random);
        CheckHonestReads(store);
        RunTheGameReaders();
    }
    // The log setting, the preference pointer and the session flag outlive this test, so they are
    // put back. The pointer has to be cleared before the store goes out of scope, or it would
    // dangle.
    Log::SetQuiet(false);
    Platform::SetPrefs(nullptr);
    Session().firstSession = false;
    sqlite3_close(raw);
}

}  // namespace
}  // namespace skyrun
