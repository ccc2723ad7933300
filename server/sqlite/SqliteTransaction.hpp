#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::sqlite {

// BEGIN IMMEDIATE on construction (the write lock is taken up front, so two writers never
// deadlock upgrading a read); rolled back on destruction unless committed. Failures throw.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteConnection& connection_;
    bool done_ = false;
};

} // namespace server::sqlite
