/*
 * Wraps one prepared statement: bind values, Step through the rows and read their columns, or Run
 * it when the rows do not matter. Reset makes it ready for new values. Parameters count from 1 and
 * columns from 0, as in SQLite itself. Failed results become SqliteError with the message of the
 * connection, whose handle is borrowed and must still be open.
 */
#include "server/sqlite/SqliteStatement.hpp"

#include "server/sqlite/SqliteError.hpp"

#include <sqlite3.h>

#include <limits>

namespace server::sqlite {
namespace {

// SQLite takes these lengths as int, where a larger size could turn negative and be read as "up to
// the terminating zero".
[[nodiscard]] int CheckedSize(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw SqliteError(SQLITE_TOOBIG, "value too large to bind");
    }
    return static_cast<int>(size);
}

} // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    // The length is passed along, so the view needs no terminating zero. Just the first statement
    // of the text is compiled; the null last argument drops the position of the rest.
    const int result = sqlite3_prepare_v2(db_, sql.data(), CheckedSize(sql.size()), &raw, nullptr);
    statement_.reset(raw);
    Check(result);
}

void SqliteStatement::Check(int result) const {
    if (result != SQLITE_OK) {
        throw SqliteError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
    }
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // A zero-length text still needs a non-null pointer, or SQLite binds NULL.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be
    // gone before Step.
    Check(sqlite3_bind_text(statement_.get(), index, data, CheckedSize(text.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::span<const unsigned char> blob) {
    static constexpr unsigned char Empty = 0;
    // As with text, a null pointer would bind NULL instead of an empty blob.
    const unsigned char* data = blob.empty() ? &Empty : blob.data();
    Check(sqlite3_bind_blob(statement_.get(), index, data, CheckedSize(blob.size()), SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int index) {
    Check(sqlite3_bind_null(statement_.get(), index));
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    throw SqliteError(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
}

// Steps to the end and discards any rows; stopping after one Step could leave a statement that
// returns rows unfinished.
void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    // The result is ignored because sqlite3_reset repeats the error of the last step, which Step
    // has already thrown. SQLite refuses new bindings on a stepped statement until this call.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, because fetching may convert the value and change its
    // byte count. NULL and empty text both come back as an empty string; ColumnIsNull tells them
    // apart.
    const auto* text = sqlite3_column_text(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    if (text == nullptr || size <= 0) {
        return {};
    }
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

std::vector<unsigned char> SqliteStatement::ColumnBlob(int column) const {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return {data, data + size};
}

// Ask this before ColumnText or the other getters: once SQLite has converted a value, its reported
// type is undefined.
bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

} // namespace server::sqlite
