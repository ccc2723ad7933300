#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::shop {

// The shop's tables, in the account database beside `accounts` (so a balance change and its
// record commit in one transaction). The account schema keeps SQLite's user_version; the
// shop's version is its row of `schemaVersions`. See server/README.md for the columns.
class ShopSchema final {
public:
    static constexpr int Version = 1;

    ShopSchema() = delete;

    // Brings the shop's tables up to Version; call inside a write transaction. Throws
    // std::runtime_error for tables made by a newer server, SqliteError for what SQLite refuses.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::shop
