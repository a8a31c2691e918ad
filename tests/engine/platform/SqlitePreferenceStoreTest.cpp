/*
 * Exercises SqlitePreferenceStore within one process: typed values under a key, caller defaults,
 * deletion, reopening and recovery. Each test has its own temporary folder, and where persistence
 * matters an inner scope closes the first store before a second opens the same file. The recovery
 * tests damage or block the file beforehand and then read the outcome from MovedAsidePath,
 * IsPersistent and the captured warnings, as well as from the bytes left on disk.
 */
#include "engine/platform/desktop/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace skyrun {
namespace {

// Binary mode keeps every byte, so results can be compared with the exact contents written. A file
// that is empty or cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(SqlitePreferenceStore, AbsentKeysReadAsTheCallersDefault) {
    test::TempDir dir;
    SqlitePreferenceStore store(dir / "prefs.db");
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST(SqlitePreferenceStore, KeepsEachTypeExactlyAndReadingAnotherTypeGivesTheDefault) {
    test::TempDir dir;
    SqlitePreferenceStore store(dir / "prefs.db");
    store.SetInt("int", -2000);
    // This decimal has no exact float form, so the equality check below shows that the same float
    // comes back, not merely a close one.
    store.SetFloat("float", 0.1666666f);
    store.SetString("text", "Bow Tie");

    EXPECT_EQ(store.GetInt("int", 9), -2000);
    EXPECT_EQ(store.GetFloat("float", 9.0f), 0.1666666f);
    EXPECT_EQ(store.GetString("text", "x"), "Bow Tie");
    // Every wrong-type read falls back, whatever the stored value looks like.
    EXPECT_EQ(store.GetFloat("int", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("int", "x"), "x");
    EXPECT_EQ(store.GetInt("float", 9), 9);
    EXPECT_EQ(store.GetString("float", "x"), "x");
    EXPECT_EQ(store.GetInt("text", 9), 9);
    EXPECT_EQ(store.GetFloat("text", 9.0f), 9.0f);

    // A key holds one value: writing another type replaces it.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", 9), 9);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST(SqlitePreferenceStore, HasKeyReportsPresenceWhateverTheValueAndDeletesRemove) {
    test::TempDir dir;
    SqlitePreferenceStore store(dir / "prefs.db");
    // These values equal what the getters return for absent keys, so only HasKey can tell the two
    // apart.
    store.SetInt("zero", 0);
    store.SetFloat("zero float", 0.0f);
    store.SetString("empty", "");
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_TRUE(store.HasKey("zero float"));
    EXPECT_TRUE(store.HasKey("empty"));

    store.DeleteKey("zero");
    EXPECT_FALSE(store.HasKey("zero"));
    EXPECT_TRUE(store.HasKey("empty"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("zero float"));
    EXPECT_FALSE(store.HasKey("empty"));
    // Clearing must leave the store usable, so a write and a read follow it.
    store.SetInt("after", 3);
    EXPECT_EQ(store.GetInt("after"), 3);
}

TEST(SqlitePreferenceStore, AwkwardKeysAndValuesSurviveAReopen) {
    // The SQL fragments must come back as plain data, which would fail if keys or values were
    // pasted into statements. The last pair gives its lengths, 10 and 3, because a plain literal
    // would end at the first NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Vampire_Bow Tie_isUnLocked", "spaces"},
        {"it's \"quoted\"", "value with 'single' and \"double\" quotes"},
        {"'); DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"角色_Ñandú_🎩", "多语言 текст ✓"},
        {"", "empty key"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    };
    test::TempDir dir;
    {
        SqlitePreferenceStore store(dir / "prefs.db");
        for (const auto& [key, value] : cases) store.SetString(key, value);
        // Matches the last key up to its NUL. If keys were cut there, this later write would
        // replace that string.
        store.SetInt("nul", 7);
    }
    SqlitePreferenceStore reopened(dir / "prefs.db");
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(reopened.HasKey(key)) << key;
        EXPECT_EQ(reopened.GetString(key), value) << key;
    }
    // Keys differing only after an embedded NUL stay distinct.
    EXPECT_EQ(reopened.GetInt("nul"), 7);
}

std::string ValidDatabaseWithDamagedPage(const test::TempDir& dir) {
    std::filesystem::path file = dir / "source.db";
    {
        SqlitePreferenceStore store(file);
        // 200 values of 200 bytes make about 40000 bytes of text, enough to put the middle of the
        // file well past its first page.
        for (int i = 0; i < 200; ++i)
            store.SetString("key " + std::to_string(i), std::string(200, 'v'));
    }
    // Read only after the store has closed, so that rows still in the write-ahead log have been
    // moved into the main file.
    std::string bytes = ReadFile(file);
    // Overwrites the middle of the table, past the header page, with noise.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 3000; ++i)
        bytes[i] = static_cast<char>(i * 131);
    // The header is still sound here, so the damage shows only to a check that reads further,
    // unlike the plain text case.
    return bytes;
}

TEST(SqlitePreferenceStore, DamagedDatabaseIsMovedAsideAndAFreshOneWorks) {
    test::TempDir dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"garbage", "this is not a database, just some text the player's disk left here"},
        {"damaged page", ValidDatabaseWithDamagedPage(dir)},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::path file = dir.Write("prefs-" + name + ".db", contents);
        LogCapture capture;
        {
            SqlitePreferenceStore store(file);
            ASSERT_TRUE(store.IsPersistent());
            // Asserted rather than expected because the next checks use this path.
            ASSERT_FALSE(store.MovedAsidePath().empty());
            EXPECT_EQ(capture.CountWarnings(store.MovedAsidePath().string()), 1);
            // The file set aside must match the input byte for byte, so nothing in it is lost to
            // the recovery.
            EXPECT_EQ(ReadFile(store.MovedAsidePath()), contents);
            // The damaged page case did hold this key before, so its absence shows that the new
            // database starts empty.
            EXPECT_FALSE(store.HasKey("key 1"));
            store.SetInt("coins", 5000);
        }
        SqlitePreferenceStore reopened(file);
        EXPECT_TRUE(reopened.MovedAsidePath().empty());
        EXPECT_EQ(reopened.GetInt("coins"), 5000);
        // Still one after both stores: opening the replacement logs nothing.
        EXPECT_EQ(capture.CountWarnings(), 1);
    }
}

TEST(SqlitePreferenceStore, UnopenableLocationKeepsValuesInMemoryWithAWarning) {
    test::TempDir dir;
    // An ordinary file stands where the folder should be, so no database can be created beneath
    // it.
    std::filesystem::path blocker = dir.Write("not-a-folder", "x");
    LogCapture capture;
    SqlitePreferenceStore store(blocker / "prefs.db");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(capture.CountWarnings("not-a-folder/prefs.db"), 1);
    store.SetInt("coins", 3);
    EXPECT_EQ(store.GetInt("coins"), 3);
    // The fallback to memory must leave the blocking file as it was.
    EXPECT_EQ(ReadFile(blocker), "x");
}

}  // namespace
}  // namespace skyrun
