#pragma once
// One use of a cached prepared SQLite statement: bind, step, read columns; reset when it ends.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace skyrun {

enum class SqliteStep { Row, Done, Error };

class SqliteStatement {
public:
    // Wraps `statement` (not owned; nullptr when preparing failed, so every step is an Error).
    explicit SqliteStatement(sqlite3_stmt* statement);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement& operator=(SqliteStatement&&) = delete;

    // Bind parameter `index` (1-based); a failed bind makes the next step an Error.
    SqliteStatement& BindInt(int index, std::int64_t value);
    SqliteStatement& BindDouble(int index, double value);
    SqliteStatement& BindText(int index, std::string_view value);
    // Runs to the next row; Error also when the statement could not be prepared or bound.
    SqliteStep Step();
    // Runs a statement that returns no rows; true when it completed.
    bool Run();
    // Columns of the current row (0-based).
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    // SQLite's message for the last failure.
    std::string ErrorMessage() const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool bindFailed_ = false;
};

}  // namespace skyrun
