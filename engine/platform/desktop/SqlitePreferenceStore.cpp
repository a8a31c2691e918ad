/*
 * Keeps typed preference values in one SQLite table and routes every change through a queue held
 * in memory. A setter or delete appends to the queue, and Save replays the queue in one
 * transaction: at once, when the outermost group ends, or on a later retry if the lock was busy.
 * Getters ask the queue first and the table second, so a value reads back before it reaches the
 * disk. When the database did not open, the public reads, writes and group calls go to the
 * in-memory store instead and the queue stays empty.
 */
#include "engine/platform/desktop/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace skyrun {

namespace {
// The value column has no declared type, so SQLite keeps each value in the form it was bound in;
// the type column says which getter may read it. The primary key gives a key one row, so setting
// text over an integer replaces both mark and value.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
constexpr std::string_view kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr std::string_view kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
// Must stay one above the highest ValueType number, or Find reports rows of a newer type as
// unknown. Those numbers are stored in the file, so renumbering them would make existing rows read
// as another type.
constexpr int kKnownTypes = 3;
// The retry runs every frame for as long as the lock lasts: it only glances at the lock, so a
// long lock slows no frame.
constexpr int kRetryLockWaitMs = 5;
// At quitting a longer wait costs no frame, and what is not saved then is lost.
constexpr int kLastLockWaitMs = 2000;

// The whole of `text` as a number, or nothing; from_chars neither throws nor reads past it.
template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing "12 " stops at the space, short of the end, and gives nothing; empty text gives an
    // error and so nothing too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Narrows without wrapping: 2147483647 passes, 2147483648 gives nothing.
std::optional<int> IntFromWide(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// A real number is an integer only when it is whole and fits; 2.5 coins is damage, not 2.
std::optional<int> IntFromReal(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined behaviour.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

PreferenceWrite WriteOf(PreferenceWrite::Kind kind, std::string_view key) {
    PreferenceWrite write;
    write.kind = kind;
    write.key = key;
    return write;
}

std::optional<float> FloatFromReal(double value) {
    // A double such as 1e39 is finite yet too large for a float, so it is refused here before the
    // cast.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file)
    : db_(file, kSchema) {}

// With nothing held and no group open there is nothing to do, because Queue and EndGroup have
// already run Save.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    // A group still open at the end never finished its change; it is not saved by halves.
    if (!held_ || groupDepth_ > 0) return;
    db_.SetLockWait(kLastLockWaitMs);
    Save();
    // Save clears the flag unless it meets the lock again, so a flag still set here means this
    // last try was busy too.
    if (held_)
        Log::Warning("saved data " + db_.Path().string() +
                     " stayed locked by another program; the changes kept since are lost");
}

// On true the query is left standing on the row, and the Read methods take the value from column 1
// of that same query. A missing key and a known but different type both give false without a
// warning, since neither is damage.
bool SqlitePreferenceStore::Find(SqliteStatement& query, std::string_view key, ValueType type) {
    query.BindText(1, key);
    SqliteStep step = query.Step();
    if (step == SqliteStep::Error) {
        Log::Warning("saved data " + db_.Path().string() + ": cannot read key '" +
                     std::string(key) + "': " + query.ErrorMessage());
        return false;
    }
    if (step != SqliteStep::Row) return false;
    const std::int64_t stored = query.ColumnInt(0);
    if (query.ColumnType(0) != SQLITE_INTEGER || stored < 0 || stored >= kKnownTypes) {
        WarnUnreadable(key, "its type mark is unknown");
        return false;
    }
    return stored == static_cast<int>(type);
}

void SqlitePreferenceStore::WarnUnreadable(std::string_view key, std::string_view why) {
    Log::Warning("saved data " + db_.Path().string() + ": key '" + std::string(key) +
                 "' cannot be read (" + std::string(why) + "); using its default");
}

// Accepts any stored form that names exactly one int: the integer 7, the real 7.0, or the text
// "7". NULL and blobs fall to the default case and are reported.
int SqlitePreferenceStore::ReadInt(SqliteStatement& query, std::string_view key, int defaultValue) {
    std::optional<int> value;
    switch (query.ColumnType(1)) {
        case SQLITE_INTEGER:
            value = IntFromWide(query.ColumnInt(1));
            break;
        case SQLITE_FLOAT:
            value = IntFromReal(query.ColumnDouble(1));
            break;
        case SQLITE_TEXT: {
            const std::string text = query.ColumnText(1);
            // Whole integers are tried first; text such as "1e3" fails there, parses as the real
            // 1000.0 and passes as 1000, while "2.5" parses but is refused as not whole.
            if (auto whole = ParseWhole<std::int64_t>(text))
                value = IntFromWide(*whole);
            else if (auto real = ParseWhole<double>(text))
                value = IntFromReal(*real);
            break;
        }
        default:
            break;
    }
    if (value) return *value;
    WarnUnreadable(key, "not a 32-bit integer");
    return defaultValue;
}

float SqlitePreferenceStore::ReadFloat(SqliteStatement& query, std::string_view key,
                                       float defaultValue) {
    std::optional<float> value;
    const int columnType = query.ColumnType(1);
    if (columnType == SQLITE_INTEGER || columnType == SQLITE_FLOAT) {
        // SQLite converts a stored integer here, so 3 reads as 3.0.
        value = FloatFromReal(query.ColumnDouble(1));
    } else if (columnType == SQLITE_TEXT) {
        if (auto real = ParseWhole<double>(query.ColumnText(1))) value = FloatFromReal(*real);
    }
    if (value) return *value;
    WarnUnreadable(key, "not a finite 32-bit float");
    return defaultValue;
}

// An integer marked as text is still readable, 42 becoming "42"; a real, NULL or blob gives the
// default with a warning.
std::string SqlitePreferenceStore::ReadText(SqliteStatement& query, std::string_view key,
                                            std::string_view defaultValue) {
    const int columnType = query.ColumnType(1);
    if (columnType == SQLITE_TEXT) return query.ColumnText(1);
    if (columnType == SQLITE_INTEGER) return std::to_string(query.ColumnInt(1));
    WarnUnreadable(key, "not text");
    return std::string(defaultValue);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetInt(key, defaultValue);
    // A queued write of another type, or a queued deletion, gives the default without asking the
    // table, whose row is out of date by then. This matches what Find answers for a type mismatch
    // on disk.
    if (const PreferenceWrite* write = unsaved_.Latest(key))
        return write->kind == PreferenceWrite::Kind::SetInt ? write->intValue : defaultValue;
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Int) ? ReadInt(query, key, defaultValue) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetFloat(key, defaultValue);
    if (const PreferenceWrite* write = unsaved_.Latest(key))
        return write->kind == PreferenceWrite::Kind::SetFloat ? write->floatValue : defaultValue;
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Float) ? ReadFloat(query, key, defaultValue) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetString(key, defaultValue);
    if (const PreferenceWrite* write = unsaved_.Latest(key))
        return write->kind == PreferenceWrite::Kind::SetText ? write->text
                                                             : std::string(defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Text) ? ReadText(query, key, defaultValue)
                                             : std::string(defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    if (!db_.IsOpen()) return fallback_.SetInt(key, value);
    PreferenceWrite write = WriteOf(PreferenceWrite::Kind::SetInt, key);
    write.intValue = value;
    Queue(std::move(write));
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (!db_.IsOpen()) return fallback_.SetFloat(key, value);
    PreferenceWrite write = WriteOf(PreferenceWrite::Kind::SetFloat, key);
    write.floatValue = value;
    Queue(std::move(write));
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!db_.IsOpen()) return fallback_.SetString(key, value);
    PreferenceWrite write = WriteOf(PreferenceWrite::Kind::SetText, key);
    write.text = value;
    Queue(std::move(write));
}

// Looks at presence alone, so a key of any type counts, even one whose value the getters would
// refuse.
bool SqlitePreferenceStore::HasKey(std::string_view key) {
    if (!db_.IsOpen()) return fallback_.HasKey(key);
    if (const PreferenceWrite* write = unsaved_.Latest(key))
        return write->kind != PreferenceWrite::Kind::DeleteKey &&
               write->kind != PreferenceWrite::Kind::DeleteAll;
    SqliteStatement query = db_.Prepare(kHas);
    query.BindText(1, key);
    SqliteStep step = query.Step();
    if (step == SqliteStep::Error)
        Log::Warning("saved data " + db_.Path().string() + ": cannot look up key '" +
                     std::string(key) + "': " + query.ErrorMessage());
    return step == SqliteStep::Row;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!db_.IsOpen()) return fallback_.DeleteKey(key);
    Queue(WriteOf(PreferenceWrite::Kind::DeleteKey, key));
}

void SqlitePreferenceStore::DeleteAll() {
    if (!db_.IsOpen()) return fallback_.DeleteAll();
    // The empty key is never compared, as Latest matches a DeleteAll by its kind.
    Queue(WriteOf(PreferenceWrite::Kind::DeleteAll, {}));
}

void SqlitePreferenceStore::BeginGroup() {
    if (!db_.IsOpen()) return fallback_.BeginGroup();
    ++groupDepth_;
}

void SqlitePreferenceStore::EndGroup() {
    if (!db_.IsOpen()) return fallback_.EndGroup();
    // A stray EndGroup must not take the depth to -1: the next BeginGroup would bring it to 0, and
    // that group's writes would be saved one by one.
    if (!SKYRUN_ASSERT(groupDepth_ > 0, "EndGroup without a matching BeginGroup")) return;
    // Only the outermost end saves: with two groups open, the inner EndGroup goes from 2 to 1 and
    // writes nothing. If changes are already held, the group's writes stay queued behind them for
    // RetryPending.
    if (--groupDepth_ == 0 && !held_) Save();
}

void SqlitePreferenceStore::RetryPending() {
    // Save writes the whole queue, so a retry inside an open group would put half of that group on
    // disk.
    if (!held_ || groupDepth_ > 0) return;
    db_.SetLockWait(kRetryLockWaitMs);
    Save();
    db_.ResetLockWait();
}

void SqlitePreferenceStore::Queue(PreferenceWrite write) {
    // Appended before any save, so the getters see the new value even when the lock keeps it from
    // the disk.
    unsaved_.Append(std::move(write));
    // Writes behind held ones wait for the next retry: one lock wait a frame, never one a write.
    if (groupDepth_ == 0 && !held_) Save();
}

void SqlitePreferenceStore::Save() {
    if (unsaved_.Empty()) return;
    // IMMEDIATE takes the write lock first, so a lock held elsewhere is met before any write.
    SqliteOutcome outcome = db_.Attempt("BEGIN IMMEDIATE");
    if (outcome == SqliteOutcome::Done) outcome = WriteUnsaved();
    if (outcome == SqliteOutcome::Busy) {
        // Warns once per lock, not on each failed retry. The queue is left untouched, so the next
        // Save starts again from its oldest write.
        if (!held_)
            Log::Warning("saved data " + db_.Path().string() +
                         " is locked by another program; changes are kept and saved once it "
                         "is free");
        held_ = true;
        return;
    }
    if (outcome == SqliteOutcome::Done && held_)
        Log::Info("saved data " + db_.Path().string() +
                  ": the changes kept while it was locked are saved");
    if (outcome == SqliteOutcome::Failed)
        Log::Warning("saved data " + db_.Path().string() +
                     ": a change failed and none of it was kept");
    // Reached after success and after failure alike. Failed writes are dropped, not retried, so
    // the getters return to what the disk holds and later changes are not stuck behind them.
    held_ = false;
    unsaved_.Clear();
}

// Replays in the order the writes were made, which decides the result: set a, DeleteAll, set b
// must leave only b.
SqliteOutcome SqlitePreferenceStore::WriteUnsaved() {
    for (const PreferenceWrite& write : unsaved_.Writes()) {
        if (Apply(write)) continue;
        db_.Execute("ROLLBACK");
        return SqliteOutcome::Failed;
    }
    const SqliteOutcome commit = db_.Attempt("COMMIT");
    // A failed COMMIT can leave the transaction open, and the next BEGIN IMMEDIATE would then
    // fail. SQLite may also have rolled back by itself, and then a second ROLLBACK would only log
    // an error, hence the check.
    if (commit != SqliteOutcome::Done && db_.InTransaction()) db_.Execute("ROLLBACK");
    return commit;
}

// Runs inside the transaction WriteUnsaved works in. The cached statement is released on return,
// so the next write with the same SQL can take it again.
bool SqlitePreferenceStore::Apply(const PreferenceWrite& write) {
    using Kind = PreferenceWrite::Kind;
    std::string_view sql = kUpsert;
    if (write.kind == Kind::DeleteKey) sql = kDeleteKey;
    if (write.kind == Kind::DeleteAll) sql = kDeleteAll;
    SqliteStatement statement = db_.Prepare(sql);
    // The DeleteAll statement has no parameters, so there is nothing to bind.
    if (write.kind != Kind::DeleteAll) statement.BindText(1, write.key);
    switch (write.kind) {
        case Kind::SetInt:
            statement.BindInt(2, static_cast<int>(ValueType::Int)).BindInt(3, write.intValue);
            break;
        case Kind::SetFloat:
            statement.BindInt(2, static_cast<int>(ValueType::Float))
                .BindDouble(3, write.floatValue);
            break;
        case Kind::SetText:
            statement.BindInt(2, static_cast<int>(ValueType::Text)).BindText(3, write.text);
            break;
        // Deletions carry no value; the key bound above is all they need.
        default:
            break;
    }
    if (statement.Run()) return true;
    const std::string key = write.kind == Kind::DeleteAll ? "every key" : write.key;
    Log::Warning("saved data " + db_.Path().string() + ": cannot save '" + key +
                 "': " + statement.ErrorMessage());
    return false;
}

}  // namespace skyrun
