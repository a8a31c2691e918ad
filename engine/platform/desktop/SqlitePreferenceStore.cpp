/*
 * Stores typed preferences as rows of a single SQLite table, each with a key, a type mark and a
 * value. A getter first has Find locate the row and match its mark, then a Read method converts
 * the value or falls back to the default with a warning. A setter passes MayWrite, binds its row
 * through StartWrite and runs it in Finish. Between BeginGroup and EndGroup the writes share a
 * transaction, and one failed write blocks the later ones and makes the end roll back. If the
 * database did not open, each public call goes to fallback_ instead.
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
// This runs at every opening, hence IF NOT EXISTS. The value column has no declared type, so
// SQLite keeps each value in the form it was bound in, and the readers must check which form they
// meet.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
constexpr std::string_view kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
// Replaces the whole row, type mark included, so writing text to a key that held an integer
// changes the key's type.
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr std::string_view kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
// Valid marks are 0 up to this number less one. A new ValueType needs it raised, or Find will
// treat its rows as unreadable.
constexpr int kKnownTypes = 3;

// The whole of `text` as a number, or nothing; from_chars neither throws nor reads past it.
template <typename Number>
std::optional<Number> ParseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text with anything left over is refused: "12abc" stops at the "a", before the end. Empty
    // text fails with an error code.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The range is tested on the wide value, before the cast could change it: 3000000000 gives nothing
// instead of a wrapped number.
std::optional<int> IntFromWide(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// A real number is an integer only when it is whole and fits; 2.5 coins is damage, not 2.
std::optional<int> IntFromReal(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // Must come before the cast, since converting a double outside the range of int is undefined
    // behaviour. 1e10 is whole but is refused here.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// Refuses what a float cannot hold, such as 1e300. A value within range may still be rounded to
// the nearest float.
std::optional<float> FloatFromReal(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}
}  // namespace

// A database that fails to open does not stop construction. IsOpen then stays false for the life
// of the store, and values set go to fallback_, not to the file.
SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file)
    : db_(file, kSchema) {}

// True only when the key has a row marked with the asked type; the query is then left standing on
// that row for the Read method to take column 1. A missing key or another known type is quietly
// false, while a failed read or an unknown mark also warns.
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
    // A key stored as text and asked for as an integer ends here, so the caller gets its default
    // and no conversion is tried.
    return stored == static_cast<int>(type);
}

void SqlitePreferenceStore::WarnUnreadable(std::string_view key, std::string_view why) {
    Log::Warning("saved data " + db_.Path().string() + ": key '" + std::string(key) +
                 "' cannot be read (" + std::string(why) + "); using its default");
}

// Call only after Find has returned true for this query. The mark says integer, yet the value may
// be held in another form, so a real or a text is accepted when it stands for exactly one int.
int SqlitePreferenceStore::ReadInt(SqliteStatement& query, std::string_view key, int defaultValue) {
    std::optional<int> value;
    switch (query.ColumnType(1)) {
        case SQLITE_INTEGER:
            value = IntFromWide(query.ColumnInt(1));
            break;
        case SQLITE_FLOAT:
            value = IntFromReal(query.ColumnDouble(1));
            break;
        // Whole digits are tried first, then a real number. "1e3" fails as an integer because
        // parsing stops at the "e", then reads as 1000.0 and gives 1000. "3000000000" parses as an
        // integer but does not fit, and is not tried again as a real.
        case SQLITE_TEXT: {
            const std::string text = query.ColumnText(1);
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
        // An integer is read as a double too, so a stored 3 gives 3.0.
        value = FloatFromReal(query.ColumnDouble(1));
    } else if (columnType == SQLITE_TEXT) {
        if (auto real = ParseWhole<double>(query.ColumnText(1))) value = FloatFromReal(*real);
    }
    if (value) return *value;
    WarnUnreadable(key, "not a finite 32-bit float");
    return defaultValue;
}

std::string SqlitePreferenceStore::ReadText(SqliteStatement& query, std::string_view key,
                                            std::string_view defaultValue) {
    const int columnType = query.ColumnType(1);
    if (columnType == SQLITE_TEXT) return query.ColumnText(1);
    // An integer is turned into its decimal digits; a real number, a blob or a null gives the
    // default with a warning.
    if (columnType == SQLITE_INTEGER) return std::to_string(query.ColumnInt(1));
    WarnUnreadable(key, "not text");
    return std::string(defaultValue);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetInt(key, defaultValue);
    // The three getters share the cached statement for kSelect, so only one such query may be in
    // use at a time. It has to live until the Read method is done, because its end resets the row.
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Int) ? ReadInt(query, key, defaultValue) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetFloat(key, defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Float) ? ReadFloat(query, key, defaultValue) : defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetString(key, defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Text) ? ReadText(query, key, defaultValue)
                                             : std::string(defaultValue);
}

// Binds the key and the type mark only. The caller must bind the value as parameter 3 before it
// calls Finish.
SqliteStatement SqlitePreferenceStore::StartWrite(std::string_view key, ValueType type) {
    SqliteStatement statement = db_.Prepare(kUpsert);
    statement.BindText(1, key).BindInt(2, static_cast<int>(type));
    return statement;
}

void SqlitePreferenceStore::Finish(SqliteStatement& statement, std::string_view action,
                                   std::string_view key) {
    // Outside a group each statement is its own transaction, so returning means committed.
    if (statement.Run()) return;
    // Remembered so that MayWrite refuses the rest of the group and CloseGroup rolls back. Outside
    // a group a failure concerns that one statement, and later writes go on.
    if (groupDepth_ > 0) groupFailed_ = true;
    Log::Warning("saved data " + db_.Path().string() + ": cannot " + std::string(action) + " '" +
                 std::string(key) + "': " + statement.ErrorMessage());
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    if (!db_.IsOpen()) return fallback_.SetInt(key, value);
    if (!MayWrite(key)) return;
    SqliteStatement statement = StartWrite(key, ValueType::Int);
    statement.BindInt(3, value);
    Finish(statement, "write", key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (!db_.IsOpen()) return fallback_.SetFloat(key, value);
    if (!MayWrite(key)) return;
    SqliteStatement statement = StartWrite(key, ValueType::Float);
    // A float widens to a double without loss, so FloatFromReal gives back the same number.
    statement.BindDouble(3, value);
    Finish(statement, "write", key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!db_.IsOpen()) return fallback_.SetString(key, value);
    if (!MayWrite(key)) return;
    SqliteStatement statement = StartWrite(key, ValueType::Text);
    statement.BindText(3, value);
    Finish(statement, "write", key);
}

// Looks at the key alone, whatever its type, so a getter for another type can still return its
// default when this is true.
bool SqlitePreferenceStore::HasKey(std::string_view key) {
    if (!db_.IsOpen()) return fallback_.HasKey(key);
    SqliteStatement query = db_.Prepare(kHas);
    query.BindText(1, key);
    SqliteStep step = query.Step();
    if (step == SqliteStep::Error)
        Log::Warning("saved data " + db_.Path().string() + ": cannot look up key '" +
                     std::string(key) + "': " + query.ErrorMessage());
    // A failed lookup counts as absent, after the warning.
    return step == SqliteStep::Row;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!db_.IsOpen()) return fallback_.DeleteKey(key);
    if (!MayWrite(key)) return;
    SqliteStatement statement = db_.Prepare(kDeleteKey);
    statement.BindText(1, key);
    Finish(statement, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    if (!db_.IsOpen()) return fallback_.DeleteAll();
    // The text stands in for a key in the log messages only; it is not looked up.
    if (!MayWrite("every key")) return;
    SqliteStatement statement = db_.Prepare(kDeleteAll);
    Finish(statement, "delete", "every key");
}

bool SqlitePreferenceStore::MayWrite(std::string_view key) {
    // After a failed write SQLite may have undone the transaction already; a later write would
    // then commit on its own and save a part of the change.
    if (!groupFailed_) return true;
    Log::Warning("saved data " + db_.Path().string() + ": not writing '" + std::string(key) +
                 "': an earlier write of the same change failed");
    return false;
}

void SqlitePreferenceStore::BeginGroup() {
    if (!db_.IsOpen()) return fallback_.BeginGroup();
    // Groups nest by counting, and only the outermost one begins a transaction. An inner group
    // shares it, so a failure inside undoes the outer group's writes as well.
    if (groupDepth_++ > 0) return;
    groupFailed_ = false;
    // IMMEDIATE takes the write lock now (waiting out another instance), so no write inside
    // the group can meet a busy database halfway through.
    groupOpen_ = db_.Execute("BEGIN IMMEDIATE");
}

void SqlitePreferenceStore::EndGroup() {
    if (!db_.IsOpen()) return fallback_.EndGroup();
    // An unmatched call leaves here, which keeps the depth from going below zero.
    if (!SKYRUN_ASSERT(groupDepth_ > 0, "EndGroup without a matching BeginGroup")) return;
    // Only the last EndGroup closes: after two BeginGroup calls the first one takes the depth from
    // 2 to 1 and commits nothing.
    if (--groupDepth_ > 0) return;
    CloseGroup();
}

void SqlitePreferenceStore::CloseGroup() {
    // The outcome is copied before the flag is cleared, so that writes after this group are not
    // refused because of it.
    const bool failed = groupFailed_;
    groupFailed_ = false;
    if (!groupOpen_) return;
    groupOpen_ = false;
    if (!failed && db_.Execute("COMMIT")) return;
    // SQLite ends the transaction by itself on some errors, and a ROLLBACK would then fail with a
    // misleading warning. After a failed COMMIT the transaction may still be open and has to be
    // undone here.
    if (db_.InTransaction()) db_.Execute("ROLLBACK");
    Log::Warning("saved data " + db_.Path().string() +
                 ": a change of several values failed and none of it was kept");
}

}  // namespace skyrun
