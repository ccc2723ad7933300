#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::items {

// The item tables, in the account database file beside `accounts`: each account's stock of
// every item and a record of every change. The accounts keep SQLite's user_version; the
// items' version is their row ("items") of `schemaVersions`. See server/README.md for the
// columns.
class ItemSchema final {
public:
    static constexpr int Version = 1;

    ItemSchema() = delete;

    // Brings the item tables up to Version; call inside a write transaction. Throws
    // std::runtime_error for tables made by a newer server, SqliteError for what SQLite refuses.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::items
