#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server::sqlite {

// One prepared statement. Values only ever enter through the Bind functions (indexes from
// 1, as SQLite counts), so no input becomes SQL text. Bound texts and blobs are copied by
// SQLite. Failures throw SqliteError. Owned by one thread at a time, and it must not
// outlive its connection.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::span<const unsigned char> blob);
    SqliteStatement& BindNull(int index);

    // Runs to the next row: true when a row is ready to read, false when the statement is done.
    [[nodiscard]] bool Step();
    // Steps a statement that yields no row (or whose rows do not matter) to completion.
    void Run();
    // Clears the bindings and rewinds, so the statement can run again.
    void Reset();

    // Columns of the current row, indexed from 0; a NULL reads as 0, "" or empty.
    [[nodiscard]] std::int64_t ColumnInt(int column) const;
    [[nodiscard]] std::string ColumnText(int column) const;
    [[nodiscard]] std::vector<unsigned char> ColumnBlob(int column) const;
    [[nodiscard]] bool ColumnIsNull(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    void Check(int result) const;

    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

} // namespace server::sqlite
