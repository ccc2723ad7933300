/*
 * Recognises duplicate-key failures by extended result code; the plain SQLITE_CONSTRAINT matches
 * neither.
 */
#include "server/sqlite/SqliteError.hpp"

#include <sqlite3.h>

namespace server::sqlite {

bool SqliteError::IsUniqueViolation() const {
    return code_ == SQLITE_CONSTRAINT_UNIQUE || code_ == SQLITE_CONSTRAINT_PRIMARYKEY;
}

} // namespace server::sqlite
