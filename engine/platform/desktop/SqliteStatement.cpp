/*
 * Drives one use of a cached prepared statement: values are bound, the statement is stepped, and
 * columns are read from the row it stands on. A failed bind is only remembered, so bind calls can
 * be chained and the failure surfaces at the next step. The destructor makes the statement
 * reusable for whoever fetches it next.
 */
#include "engine/platform/desktop/SqliteStatement.h"

#include <sqlite3.h>

namespace skyrun {

SqliteStatement::SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

SqliteStatement::~SqliteStatement() {
    // The statement stays cached; resetting releases its read lock for other connections.
    if (!statement_) return;
    sqlite3_reset(statement_);
    // A reset keeps the bound values, so they are cleared separately; otherwise a parameter left
    // unbound in the next use would carry this one's value.
    sqlite3_clear_bindings(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(other.statement_), bindFailed_(other.bindFailed_) {
    // The moved-from object must forget the statement, or its destructor would reset it while this
    // one is still using it.
    other.statement_ = nullptr;
}

SqliteStatement& SqliteStatement::BindInt(int index, std::int64_t value) {
    if (statement_ && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
    if (statement_ && sqlite3_bind_double(statement_, index, value) != SQLITE_OK)
        bindFailed_ = true;
    return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may expire before the step.
    if (statement_ && sqlite3_bind_text64(statement_, index, value.data(), value.size(),
                                          SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        bindFailed_ = true;
    return *this;
}

SqliteStep SqliteStatement::Step() {
    if (!statement_ || bindFailed_) return SqliteStep::Error;
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return SqliteStep::Row;
    if (result == SQLITE_DONE) return SqliteStep::Done;
    return SqliteStep::Error;
}

bool SqliteStatement::Run() {
    // Rows are stepped over and discarded; only reaching the end counts as success.
    SqliteStep step = Step();
    while (step == SqliteStep::Row) step = Step();
    return step == SqliteStep::Done;
}

int SqliteStatement::ColumnType(int column) const {
    return statement_ ? sqlite3_column_type(statement_, column) : SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return statement_ ? sqlite3_column_int64(statement_, column) : 0;
}

double SqliteStatement::ColumnDouble(int column) const {
    return statement_ ? sqlite3_column_double(statement_, column) : 0.0;
}

std::string SqliteStatement::ColumnText(int column) const {
    if (!statement_) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The size is asked for after the text, because fetching the text can convert the value and
    // change its byte count.
    int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::string SqliteStatement::ErrorMessage() const {
    if (!statement_) return "statement could not be prepared";
    if (bindFailed_) return "a value could not be bound";
    return sqlite3_errmsg(sqlite3_db_handle(statement_));
}

}  // namespace skyrun
