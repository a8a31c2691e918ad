// Saved data as a damaged or hand-edited file holds it: grouped writes and honest reads.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"

namespace skyrun {
namespace {

// Runs `sql` on `file` through a connection of its own, as another program would.
void RawExecute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(code, SQLITE_OK) << (message ? message : "");
    // SQLite allocates the message, so SQLite's own free must release it; null, as left by a
    // successful run, is accepted.
    sqlite3_free(message);
    sqlite3_close(db);
}

std::filesystem::path StoreFile(const test::TempDir& dir) {
    const std::filesystem::path file = dir / "prefs.db";
    // Opening and closing a store once creates the prefs table, which the raw statements of the
    // tests rely on.
    SqlitePreferenceStore created(file);
    return file;
}

TEST(SqlitePreferenceGroup, NestedGroupsReachTheDiskTogetherAtTheOutermostEnd) {
    test::TempDir dir;
    const std::filesystem::path file = StoreFile(dir);
    SqlitePreferenceStore game(file);
    // A second connection sees only what has been committed, so it stands in for the disk while
    // the group is open.
    SqlitePreferenceStore other(file);
    {
        PreferenceTransaction purchase(game);
        game.SetInt("coins", 2000);
        {
            PreferenceTransaction inner(game);
            game.SetInt("character_Viking_purchased", 1);
        }
        // The inner group has ended but the outer one is open: the writer sees 2000 while the
        // other connection still finds neither key.
        EXPECT_EQ(game.GetInt("coins"), 2000) << "the group reads its own writes";
        EXPECT_FALSE(other.HasKey("character_Viking_purchased")) << "inner end commits nothing";
        EXPECT_FALSE(other.HasKey("coins"));
    }
    EXPECT_EQ(other.GetInt("coins"), 2000);
    EXPECT_EQ(other.GetInt("character_Viking_purchased"), 1);
    game.SetInt("after", 1);
    EXPECT_EQ(other.GetInt("after"), 1) << "writes after the group commit on their own again";
}

TEST(SqlitePreferenceGroup, AFailedWriteUndoesTheWholeGroupWithAWarning) {
    test::TempDir dir;
    const std::filesystem::path file = StoreFile(dir);
    // Makes exactly one insert fail, the one for the key 'poison', while other keys are written as
    // usual.
    RawExecute(file,
               "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    SqlitePreferenceStore store(file);
    // Committed before the group begins, so 100 is the value an undone group must bring back.
    store.SetInt("coins", 100);
    LogCapture capture;
    {
        PreferenceTransaction purchase(store);
        store.SetInt("coins", 0);
        store.SetInt("poison", 1);
        // Comes after the failed write and would succeed alone, yet it must vanish with the rest
        // of the group.
        store.SetInt("owned", 1);
    }
    // A lower bound, since the failed write may log a warning of its own besides the one for the
    // group.
    EXPECT_GE(capture.CountWarnings("none of it was kept"), 1);
    // Reads through a new connection, so the check is on what was committed and not on the
    // writer's own view.
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 100);
    EXPECT_FALSE(reopened.HasKey("owned"));
    store.SetInt("later", 2);
    EXPECT_EQ(reopened.GetInt("later"), 2) << "the store writes normally after a failed group";
}

// One stored row as a broken file may hold it, and what each reader makes of it.
struct StoredCase {
    std::string valueSql;  // the value column, as SQL
    int typeMark = 0;      // 0 int, 1 float, 2 text
    // The alternative held here picks the getter the loop calls, so it has to agree with typeMark.
    std::variant<int, float, std::string> expected;
    // True exactly for the rows expected to give the loop's fallback: -5, -5.0f or "fallback".
    bool warns = false;
};

TEST(SqlitePreferenceReading, StoredValuesAreReadHonestlyOrAsTheDefaultWithAWarning) {
    // Text passes as a number only if all of it is one: '777' reads as 777, while ' 7' and '777
    // coins' fall back. A real passes as an int only if it is whole, so 3.0 gives 3 and 2.5 does
    // not. 2147483648 is one above the int range, and 1e300 fits a double but not a float. An
    // integer marked as text gives its digits, but a real or a blob does not.
    const std::vector<StoredCase> cases = {
        {"2147483647", 0, 2147483647, false},
        {"2147483648", 0, -5, true},
        {"-2147483649", 0, -5, true},
        {"9223372036854775807", 0, -5, true},
        {"'777'", 0, 777, false},
        {"'-12'", 0, -12, false},
        {"' 7'", 0, -5, true},
        {"'777 coins'", 0, -5, true},
        {"'99999999999'", 0, -5, true},
        {"3.0", 0, 3, false},
        {"2.5", 0, -5, true},
        {"1e300", 0, -5, true},
        {"x'00ff'", 0, -5, true},
        {"NULL", 0, -5, true},
        {"2", 1, 2.0f, false},
        {"'0.25'", 1, 0.25f, false},
        {"1e300", 1, -5.0f, true},
        {"'nan'", 1, -5.0f, true},
        {"'inf'", 1, -5.0f, true},
        {"'loud'", 1, -5.0f, true},
        {"x'00'", 1, -5.0f, true},
        {"'-8584975396854775808'", 2, std::string("-8584975396854775808"), false},
        {"-8584975396854775808", 2, std::string("-8584975396854775808"), false},
        {"1.5", 2, std::string("fallback"), true},
        {"x'41'", 2, std::string("fallback"), true},
    };
    test::TempDir dir;
    const std::filesystem::path file = StoreFile(dir);
    // Row i gets the key "k" plus i, so the fifth case becomes INSERT INTO prefs VALUES('k4', 0,
    // '777'); and the read loop can rebuild the key from the index.
    std::string inserts;
    for (std::size_t i = 0; i < cases.size(); ++i)
        inserts += "INSERT INTO prefs VALUES('k" + std::to_string(i) + "', " +
                   std::to_string(cases[i].typeMark) + ", " + cases[i].valueSql + ");";
    RawExecute(file, inserts);
    SqlitePreferenceStore store(file);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const StoredCase& c = cases[i];
        std::string key = "k";
        key += std::to_string(i);
        SCOPED_TRACE(c.valueSql + " as type " + std::to_string(c.typeMark));
        // A new capture for each row keeps the counts from adding up across cases.
        LogCapture capture;
        // get_if gives null unless the variant holds that type, so exactly one of the three
        // getters runs.
        if (const int* expected = std::get_if<int>(&c.expected))
            EXPECT_EQ(store.GetInt(key, -5), *expected);
        else if (const float* real = std::get_if<float>(&c.expected))
            EXPECT_EQ(store.GetFloat(key, -5.0f), *real);
        else
            EXPECT_EQ(store.GetString(key, "fallback"), std::get<std::string>(c.expected));
        // The search text has no closing quote, so k1 would also match k10; that does not matter,
        // as the capture holds only this row's read.
        EXPECT_EQ(capture.CountWarnings("key '" + key), c.warns ? 1 : 0);
    }
}

TEST(SqlitePreferenceReading, AnUnknownTypeMarkReadsAsTheDefaultForEveryReader) {
    test::TempDir dir;
    const std::filesystem::path file = StoreFile(dir);
    // The stored value 1 is an ordinary integer, so only the mark, 9 or the text 'int', can cause
    // the defaults.
    RawExecute(file,
               "INSERT INTO prefs VALUES('nine', 9, 1); "
               "INSERT INTO prefs VALUES('word', 'int', 1);");
    SqlitePreferenceStore store(file);
    LogCapture capture;
    for (const char* key : {"nine", "word"}) {
        EXPECT_EQ(store.GetInt(key, 4), 4);
        EXPECT_EQ(store.GetFloat(key, 4.0f), 4.0f);
        EXPECT_EQ(store.GetString(key, "d"), "d");
        EXPECT_TRUE(store.HasKey(key));
        // One warning for each of the three getters; HasKey looks at presence alone and adds none.
        EXPECT_EQ(capture.CountWarnings(std::string("'") + key + "'"), 3);
    }
}

TEST(SqlitePreferenceOpening, AFileThatCannotBeOpenedIsKeptAndNothingIsSaved) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    {
        SqlitePreferenceStore store(file);
        store.SetInt("coins", 4321);
    }
    // A side file in the way: the log's name is taken by a folder.
    std::filesystem::remove(file.string() + "-wal");
    // SQLite cannot use a folder as its log, so opening fails although the database itself is
    // sound.
    std::filesystem::create_directory(file.string() + "-wal");
    LogCapture capture;
    {
        SqlitePreferenceStore store(file);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(store.MovedAsidePath().empty());
        EXPECT_EQ(capture.CountWarnings("left as it is"), 1);
        // This write must stay in memory: the healed store below has to read 4321, not 0.
        store.SetInt("coins", 0);
    }
    // Removes the folder, which must be empty for this call to succeed, and so clears the way for
    // a normal open.
    std::filesystem::remove(file.string() + "-wal");
    SqlitePreferenceStore healed(file);
    EXPECT_TRUE(healed.MovedAsidePath().empty());
    EXPECT_EQ(healed.GetInt("coins"), 4321);
    // No name in the folder may contain "damaged", so no copy was set aside under such a name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

TEST(SqlitePreferenceOpening, AHealthyFileLockedByAnotherCopyIsKeptNeverSetAside) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    {
        SqlitePreferenceStore store(file);
        store.SetInt("coins", 4321);
    }
    // Another running copy holding the file exclusively past the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode the lock outlives the COMMIT and is held until the connection
    // closes, so no transaction has to stay open.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCapture capture;
    {
        SqlitePreferenceStore store(file);
        EXPECT_FALSE(store.KeepsChanges());
        // A lock says nothing about the health of the file, so it must not set off the recovery
        // meant for damage.
        EXPECT_TRUE(store.MovedAsidePath().empty());
        EXPECT_EQ(capture.CountWarnings("left as it is"), 1);
    }
    // Closing releases the lock, and the next store can then read the saved coins from the same
    // file.
    sqlite3_close(other);
    SqlitePreferenceStore later(file);
    EXPECT_EQ(later.GetInt("coins"), 4321);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace skyrun
