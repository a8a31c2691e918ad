#include "engine/platform/desktop/SqliteDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/TimeText.h"

namespace skyrun {

namespace {
// Long enough for a second instance of the game to finish an ordinary write, short enough to
// keep a frame smooth: a change that meets a longer lock is kept and retried by the store.
constexpr int kLockWaitMs = 35;
// Opening happens once, before play, and gives up on the saved data for the whole session.
constexpr int kOpenPatienceMs = 2000;
constexpr int kOpenRetryMs = 10;
constexpr std::size_t kMaxFinding = 160;

// Only SQLite's own verdict on the contents means the file is bad. A file it cannot open (no
// rights, a side file in the way) or a busy lock is not damage and must never cost the player
// their saved data.
bool IsDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// The first finding is enough to name the damage; the full list can run to pages.
std::string FirstFinding(const std::string& verdict) {
    std::size_t start = 0;
    if (verdict.starts_with("***")) start = std::min(verdict.find('\n'), verdict.size() - 1) + 1;
    std::size_t end = std::min(verdict.find('\n', start), start + kMaxFinding);
    return verdict.substr(start, end - start);
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
    std::string base = path.string() + ".damaged-" +
                       FormatTime(std::time(nullptr), "%Y%m%d-%H%M%S", TimeZone::Local);
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(candidate, error); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    return std::filesystem::path(path.string() + suffix);
}
}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path path, std::string schema)
    : path_(std::move(path)), schema_(std::move(schema)) {
    // No file to keep (no private data folder): the store works in memory only.
    if (path_.empty()) return;
    struct stat link {};
    if (::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        Log::Warning("saved data " + path_.string() +
                     " is a symbolic link; it is not followed and nothing is saved this session");
        return;
    }
    std::string problem;
    int code = SQLITE_OK;
    if (OpenPatiently(problem, code)) return;
    std::error_code error;
    if (!IsDamage(code) || !std::filesystem::exists(path_, error)) {
        Log::Warning("cannot open saved data " + path_.string() + ": " + problem +
                     "; the file is left as it is and nothing is saved this session");
        return;
    }
    MoveAside(problem);
    if (!OpenPatiently(problem, code))
        Log::Warning("cannot start fresh saved data " + path_.string() + ": " + problem +
                     "; changes will not be kept");
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

bool SqliteDatabase::OpenPatiently(std::string& problem, int& code) {
    // Setting up the log mode and the schema can meet another instance doing the same, and
    // SQLite answers some of those clashes with an immediate "busy" instead of waiting.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenPatienceMs);
    while (!Open(problem, code)) {
        bool busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
        if (!busy || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
    }
    return true;
}

bool SqliteDatabase::Open(std::string& problem, int& code) {
    // A link put in place meanwhile is refused too, never written through.
    code = sqlite3_open_v2(path_.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db_, kLockWaitMs);
        if (CheckIntegrity(problem, code) && Configure(problem, code)) return true;
    } else {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    }
    Close();
    return false;
}

bool SqliteDatabase::CheckIntegrity(std::string& problem, int& code) {
    // Reading the first page here is also what exposes a file that is not a database at all.
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(check);
    std::string verdict;
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        problem = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) return false;
    if (verdict == "ok") return true;
    problem = "integrity check: " + FirstFinding(verdict);
    code = SQLITE_CORRUPT;
    return false;
}

bool SqliteDatabase::Configure(std::string& problem, int& code) {
    // WAL with synchronous=FULL syncs the log on every commit: a write that returned survives
    // a killed process and a power cut, and readers never see a half-written page.
    std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; " + schema_;
    char* message = nullptr;
    code = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return true;
    problem = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return false;
}

void SqliteDatabase::MoveAside(const std::string& problem) {
    // The log and the shared-memory index belong to the damaged file; a fresh database must
    // not replay them.
    std::filesystem::path aside = FreeAsideName(path_);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) {
        Log::Warning("saved data " + path_.string() + " is damaged (" + problem +
                     ") and cannot be moved aside: " + error.message());
        return;
    }
    std::error_code ignored;
    std::filesystem::rename(WithSuffix(path_, "-wal"), WithSuffix(aside, "-wal"), ignored);
    std::filesystem::remove(WithSuffix(path_, "-shm"), ignored);
    movedAside_ = aside;
    Log::Warning("saved data " + path_.string() + " is damaged (" + problem + "); moved it to " +
                 aside.string() + " and started a fresh one");
}

void SqliteDatabase::Close() {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) {
    if (!db_) return SqliteStatement(nullptr);
    auto it = statements_.find(sql);
    if (it != statements_.end()) return SqliteStatement(it->second);
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        Log::Warning("saved data " + path_.string() + ": cannot prepare \"" + std::string(sql) +
                     "\": " + sqlite3_errmsg(db_));
        return SqliteStatement(nullptr);
    }
    statements_.emplace(std::string(sql), statement);
    return SqliteStatement(statement);
}

bool SqliteDatabase::Execute(std::string_view sql) {
    return Run(sql, false) == SqliteOutcome::Done;
}

SqliteOutcome SqliteDatabase::Attempt(std::string_view sql) {
    return Run(sql, true);
}

SqliteOutcome SqliteDatabase::Run(std::string_view sql, bool busyIsExpected) {
    if (!db_) return SqliteOutcome::Failed;
    char* message = nullptr;
    int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return SqliteOutcome::Done;
    const bool busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
    if (!busy || !busyIsExpected)
        Log::Warning("saved data " + path_.string() + ": \"" + std::string(sql) +
                     "\" failed: " + (message ? message : sqlite3_errstr(code)));
    sqlite3_free(message);
    return busy ? SqliteOutcome::Busy : SqliteOutcome::Failed;
}

void SqliteDatabase::SetLockWait(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void SqliteDatabase::ResetLockWait() {
    SetLockWait(kLockWaitMs);
}

bool SqliteDatabase::InTransaction() const {
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

}  // namespace skyrun
