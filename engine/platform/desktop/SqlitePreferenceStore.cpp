#include "engine/platform/desktop/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

namespace skyrun {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
constexpr std::string_view kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
constexpr std::string_view kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr std::string_view kHas = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file)
    : db_(file, kSchema) {}

bool SqlitePreferenceStore::Find(SqliteStatement& query, std::string_view key, ValueType type) {
    query.BindText(1, key);
    SqliteStep step = query.Step();
    if (step == SqliteStep::Error) {
        Log::Warning("saved data " + db_.Path().string() + ": cannot read key '" +
                     std::string(key) + "': " + query.ErrorMessage());
        return false;
    }
    return step == SqliteStep::Row && query.ColumnInt(0) == static_cast<int>(type);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetInt(key, defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Int) ? static_cast<int>(query.ColumnInt(1)) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetFloat(key, defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Float) ? static_cast<float>(query.ColumnDouble(1))
                                              : defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (!db_.IsOpen()) return fallback_.GetString(key, defaultValue);
    SqliteStatement query = db_.Prepare(kSelect);
    return Find(query, key, ValueType::Text) ? query.ColumnText(1) : std::string(defaultValue);
}

SqliteStatement SqlitePreferenceStore::StartWrite(std::string_view key, ValueType type) {
    SqliteStatement statement = db_.Prepare(kUpsert);
    statement.BindText(1, key).BindInt(2, static_cast<int>(type));
    return statement;
}

void SqlitePreferenceStore::Finish(SqliteStatement& statement, std::string_view action,
                                   std::string_view key) {
    // Each statement is its own transaction, so returning means committed.
    if (statement.Run()) return;
    Log::Warning("saved data " + db_.Path().string() + ": cannot " + std::string(action) + " '" +
                 std::string(key) + "': " + statement.ErrorMessage());
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    if (!db_.IsOpen()) return fallback_.SetInt(key, value);
    SqliteStatement statement = StartWrite(key, ValueType::Int);
    statement.BindInt(3, value);
    Finish(statement, "write", key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (!db_.IsOpen()) return fallback_.SetFloat(key, value);
    SqliteStatement statement = StartWrite(key, ValueType::Float);
    statement.BindDouble(3, value);
    Finish(statement, "write", key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!db_.IsOpen()) return fallback_.SetString(key, value);
    SqliteStatement statement = StartWrite(key, ValueType::Text);
    statement.BindText(3, value);
    Finish(statement, "write", key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    if (!db_.IsOpen()) return fallback_.HasKey(key);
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
    SqliteStatement statement = db_.Prepare(kDeleteKey);
    statement.BindText(1, key);
    Finish(statement, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    if (!db_.IsOpen()) return fallback_.DeleteAll();
    SqliteStatement statement = db_.Prepare(kDeleteAll);
    Finish(statement, "delete", "every key");
}

}  // namespace skyrun
