#pragma once
// One SQLite database file of saved data: opened durably, repaired by replacement, statements
// cached.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/desktop/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace skyrun {

// Busy: another connection holds the lock past the wait; the same statement may succeed later.
enum class SqliteOutcome { Done, Busy, Failed };

class SqliteDatabase {
public:
    // Opens (or creates) `path` and runs `schema` on it. A file that is not a database or
    // fails its integrity check is moved aside (with a warning naming where) and a fresh
    // database is started in its place; one that merely cannot be opened is left untouched.
    SqliteDatabase(std::filesystem::path path, std::string schema);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // False when not even a fresh database could be made; statements then all fail.
    bool IsOpen() const { return db_ != nullptr; }
    // The database file.
    const std::filesystem::path& Path() const { return path_; }
    // Where a damaged file was moved at opening; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return movedAside_; }
    // A cached prepared statement for `sql`; reset when the returned object ends. One use at a
    // time per distinct `sql`.
    SqliteStatement Prepare(std::string_view sql);
    // Runs statements that return nothing; false (after a warning) when one fails.
    bool Execute(std::string_view sql);
    // Execute, but a lock held elsewhere is no failure: it gives Busy, without a warning.
    SqliteOutcome Attempt(std::string_view sql);
    // How long statements wait for another connection's lock before they give up as busy;
    // ResetLockWait restores the usual short wait.
    void SetLockWait(int milliseconds);
    void ResetLockWait();
    // True while a transaction begun with Execute("BEGIN ...") is still open.
    bool InTransaction() const;

private:
    // Open, retried while another connection holds the file busy.
    bool OpenPatiently(std::string& problem, int& code);
    bool Open(std::string& problem, int& code);
    bool Configure(std::string& problem, int& code);
    bool CheckIntegrity(std::string& problem, int& code);
    SqliteOutcome Run(std::string_view sql, bool busyIsExpected);
    void MoveAside(const std::string& problem);
    void Close();

    std::filesystem::path path_;
    std::string schema_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace skyrun
