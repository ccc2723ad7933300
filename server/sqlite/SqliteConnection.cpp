/*
 * Owns one SQLite handle and turns failures of opening and executing into SqliteError. Prepare
 * gives out statements that use this same handle, so they are bound by the same rule of serialised
 * use.
 */
#include "server/sqlite/SqliteConnection.hpp"

#include "server/sqlite/SqliteError.hpp"

#include <sqlite3.h>

namespace server::sqlite {

// sqlite3_close_v2 puts off the real close while prepared statements remain, where sqlite3_close
// would refuse with SQLITE_BUSY.
void SqliteConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteConnection::SqliteConnection(const std::string& path) {
    sqlite3* raw = nullptr;
    // Callers serialise access, so SQLite's own per-connection mutex is not needed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    db_.reset(raw); // a handle comes back even on failure and must be closed
    if (result != SQLITE_OK) {
        // The message is copied before the throw, since unwinding destroys db_ and closes the
        // handle that owns the text.
        const std::string message = raw != nullptr ? sqlite3_errmsg(raw) : "out of memory";
        throw SqliteError(result, "cannot open database: " + message);
    }
    sqlite3_extended_result_codes(raw, 1);
}

// SQLite runs several statements separated by semicolons in turn and stops at the first failure;
// the earlier ones stay done unless a surrounding transaction is rolled back.
void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        // The error text is allocated by SQLite, so it is copied into a string before
        // sqlite3_free.
        const std::string message = error != nullptr ? error : sqlite3_errmsg(db_.get());
        sqlite3_free(error);
        throw SqliteError(sqlite3_extended_errcode(db_.get()), message);
    }
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) { return SqliteStatement(db_.get(), sql); }

std::int64_t SqliteConnection::Changes() const { return sqlite3_changes64(db_.get()); }

std::int64_t SqliteConnection::LastInsertId() const { return sqlite3_last_insert_rowid(db_.get()); }

} // namespace server::sqlite
