#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::items {

// The item tables, in the account database file beside `accounts`: each account's stock of
// every item and a record of every change. See server/README.md for the columns.
class ItemSchema final {
public:
    ItemSchema() = delete;

    // Sets the busy wait and the durability level of the connection and makes the tables that
    // are missing. Throws SqliteError for anything SQLite refuses.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::items
