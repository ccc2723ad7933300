#pragma once

#include "server/sqlite/SqliteConnection.hpp"

#include <cstdint>

namespace server::accounts {

// The account database's tables and settings. The schema version lives in SQLite's
// user_version; each step up is one script applied in its own transaction.
class AccountSchema final {
public:
    static constexpr int Version = 1;
    // Account ids start above this, so 0 (signed out) and small numbers never name a player.
    static constexpr std::int64_t FirstIdAfter = 100000;

    AccountSchema() = delete;

    // Sets the journal (WAL on files), the busy wait and the durability level, then brings the
    // schema up to Version. Throws std::runtime_error for a database made by a newer server,
    // SqliteError for anything SQLite refuses.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::accounts
