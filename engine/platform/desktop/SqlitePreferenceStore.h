#pragma once
// The game's saved progress: typed preference values in an SQLite database in the data folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/IPreferenceStore.h"
#include "engine/platform/desktop/PreferenceWriteQueue.h"
#include "engine/platform/desktop/SqliteDatabase.h"
#include "engine/platform/fakes/MemoryPreferenceStore.h"

namespace skyrun {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    // Opens (or creates) the database `file`; a damaged one is moved aside and replaced, and
    // when no database can be made at all the values live in memory for this run.
    explicit SqlitePreferenceStore(const std::filesystem::path& file);
    // Makes one last, longer try to save changes still held back by another program's lock.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool KeepsChanges() const override { return IsPersistent(); }
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // The outermost group's writes are saved in one SQLite transaction; a write that fails
    // undoes the whole group (logged), so the disk never holds half of a change.
    void BeginGroup() override;
    void EndGroup() override;
    // A change that meets another program's lock is held whole, in order, and read back from
    // memory; each retry saves everything held in one transaction once the lock is free.
    void RetryPending() override;
    bool HasPendingWrites() const override { return held_; }

    // False when values are only kept in memory because no database could be opened.
    bool IsPersistent() const { return db_.IsOpen(); }
    // Where a damaged database was moved at opening; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return db_.MovedAsidePath(); }

private:
    // Stored in the type column; a read of another type gives the caller's default.
    enum class ValueType { Int = 0, Float = 1, Text = 2 };

    bool Find(SqliteStatement& query, std::string_view key, ValueType type);
    // Saves `write` now, or keeps it for its group's end or behind changes already held.
    void Queue(PreferenceWrite write);
    // Saves every unsaved write in one transaction; a busy lock holds them for a retry.
    void Save();
    SqliteOutcome WriteUnsaved();
    bool Apply(const PreferenceWrite& write);
    // Reads of the value column, checked for the damage a hand-edited or broken file holds.
    int ReadInt(SqliteStatement& query, std::string_view key, int defaultValue);
    float ReadFloat(SqliteStatement& query, std::string_view key, float defaultValue);
    std::string ReadText(SqliteStatement& query, std::string_view key,
                         std::string_view defaultValue);
    void WarnUnreadable(std::string_view key, std::string_view why);

    SqliteDatabase db_;
    MemoryPreferenceStore fallback_;
    // Writes of the open group, after those held back by a lock.
    PreferenceWriteQueue unsaved_;
    int groupDepth_ = 0;
    // Another program's lock kept the unsaved writes from the disk.
    bool held_ = false;
};

}  // namespace skyrun
