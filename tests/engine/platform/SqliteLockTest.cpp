// Saved data while another program holds its write lock: writes return at once, are read back
// from memory, and land whole and in order once the lock is free.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/desktop/SqlitePreferenceStore.h"
#include "support/AppFixture.h"

namespace skyrun {
namespace {

// Another program in the middle of a write: its connection holds the database's write lock.
class LockHolder {
public:
    explicit LockHolder(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock straight away; a plain BEGIN would wait for the
        // first write and leave the store unhindered.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() { Release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    // Can be called twice: the first call clears `db_`, so the destructor does nothing after a
    // test has released the lock itself. The rollback has no changes to undo.
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class SqliteLockedStore : public ::testing::Test {
protected:
    // Puts two known values on disk before any lock exists. `created` closes when the constructor
    // ends, so a test starts with no other connection open.
    SqliteLockedStore() : file(dir / "prefs.db") {
        SqlitePreferenceStore created(file);
        created.SetInt("coins", 100);
        created.SetString("name", "old");
    }

    // Declared before `file`, whose initial value is built from it.
    test::TempDir dir;
    std::filesystem::path file;
};

TEST_F(SqliteLockedStore, AWriteReturnsAtOnceIsReadBackAndWarnsOnce) {
    SqlitePreferenceStore store(file);
    // Taken after the store has opened, so opening is not what gets delayed. Locals go in reverse
    // order, so the lock is also freed before the store closes.
    LockHolder other(file);
    LogCapture capture;
    const auto start = std::chrono::steady_clock::now();
    store.SetInt("coins", 7);
    store.SetFloat("volume", 0.25f);
    store.DeleteKey("name");
    const auto waited = std::chrono::steady_clock::now() - start;
    // The old wait was 2 s a write; this only tells a short wait from that.
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetFloat("coins", -1.0f), -1.0f) << "a value of another type gives the default";
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "none"), "none");
    store.RetryPending();
    EXPECT_TRUE(store.HasPendingWrites()) << "still locked";
    // Three held writes and a failed retry give one warning in total, and the next line shows that
    // it is the one about the lock.
    EXPECT_EQ(capture.CountWarnings(), 1);
    EXPECT_EQ(capture.CountWarnings("locked by another program"), 1);
}

TEST_F(SqliteLockedStore, HeldChangesLandWholeAndInOrderOnceTheLockIsFree) {
    SqlitePreferenceStore store(file);
    LockHolder other(file);
    store.SetInt("coins", 50);
    {
        PreferenceTransaction purchase(store);
        store.SetInt("coins", 0);
        store.SetInt("owned", 1);
        EXPECT_EQ(store.GetInt("coins"), 0);
    }
    // The held changes are now coins 50, the group of coins 0 and owned 1, then the deletion;
    // coins 5 follows. Replayed in that order they leave coins 5 alone. With the deletion last,
    // nothing would be left, and with it first, "owned" would survive.
    store.DeleteAll();
    store.SetInt("coins", 5);
    EXPECT_FALSE(store.HasKey("name")) << "deleting every key hides the stored ones";
    EXPECT_FALSE(store.HasKey("owned"));
    EXPECT_EQ(store.GetInt("coins"), 5);
    {
        SqlitePreferenceStore reader(file);
        EXPECT_EQ(reader.GetInt("coins"), 100) << "nothing reached the disk while locked";
    }
    other.Release();
    // Starts after the release, so the message looked for below comes from the retry.
    LogCapture capture;
    store.RetryPending();
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_TRUE(capture.Contains("changes kept while it was locked are saved"));
    SqlitePreferenceStore reader(file);
    EXPECT_EQ(reader.GetInt("coins"), 5);
    EXPECT_FALSE(reader.HasKey("owned"));
    EXPECT_FALSE(reader.HasKey("name"));
}

TEST_F(SqliteLockedStore, AGroupEndedUnderTheLockIsNeverSavedByHalves) {
    SqlitePreferenceStore store(file);
    {
        LockHolder other(file);
        PreferenceTransaction purchase(store);
        store.SetInt("coins", 0);
        // The lock goes away in the middle of the group. The first change was made under it and
        // the second was not, yet both must be saved together.
        other.Release();
        store.SetInt("owned", 1);
    }
    EXPECT_FALSE(store.HasPendingWrites()) << "the lock was free by the group's end";
    {
        LockHolder other(file);
        // Declared after the lock holder and so destroyed before it: this group ends while the
        // lock is still held.
        PreferenceTransaction purchase(store);
        store.SetInt("coins", 30);
        store.SetInt("owned", 2);
    }
    // Sees the first group's 0 and 1, with nothing of the second. After the retry the same reader
    // finds 30 and 2 without being reopened.
    SqlitePreferenceStore reader(file);
    EXPECT_EQ(reader.GetInt("coins"), 0);
    EXPECT_EQ(reader.GetInt("owned"), 1);
    store.RetryPending();
    EXPECT_EQ(reader.GetInt("coins"), 30);
    EXPECT_EQ(reader.GetInt("owned"), 2);
}

TEST_F(SqliteLockedStore, ClosingTheStoreSavesWhatTheLockHeldBack) {
    {
        SqlitePreferenceStore store(file);
        LockHolder other(file);
        store.SetInt("coins", 9);
        // No retry is called after this, so the store's closing at the end of the block is what
        // has to save the 9.
        other.Release();
    }
    SqlitePreferenceStore reader(file);
    EXPECT_EQ(reader.GetInt("coins"), 9);
}

// Counts the retries; it holds nothing.
class RetryCountingStore : public IPreferenceStore {
public:
    int GetInt(std::string_view, int defaultValue) override { return defaultValue; }
    float GetFloat(std::string_view, float defaultValue) override { return defaultValue; }
    std::string GetString(std::string_view, std::string_view defaultValue) override {
        return std::string(defaultValue);
    }
    void SetInt(std::string_view, int) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}
    bool HasKey(std::string_view) override { return false; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    void RetryPending() override { ++retries; }
    int retries = 0;
};

class AppRetry : public test::AppFixture {};

TEST_F(AppRetry, EveryFrameRetriesTheHeldSavedChanges) {
    RetryCountingStore store;
    Platform::SetPrefs(&store);
    Frames(3);
    // The store is a local and goes before the fixture does, so the platform must let go of the
    // pointer first.
    Platform::SetPrefs(nullptr);
    EXPECT_EQ(store.retries, 3);
}

}  // namespace
}  // namespace skyrun
