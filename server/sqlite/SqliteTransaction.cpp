#include "server/sqlite/SqliteTransaction.hpp"

namespace server::sqlite {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
    connection_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (done_) {
        return;
    }
    try {
        connection_.Execute("ROLLBACK");
    } catch (...) {
        // SQLite already rolled back on its own (after an I/O or full-disk error); nothing left to undo.
    }
}

void SqliteTransaction::Commit() {
    connection_.Execute("COMMIT");
    done_ = true;
}

} // namespace server::sqlite
