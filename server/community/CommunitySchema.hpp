#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::community {

// The community's tables in the account file (module "community" of schemaVersions): the
// mailbox, the feedback, the pending messages, the events, the table wins, the game
// histories and ranking totals, the check-ins with their reward table, the ad views, the
// phone codes and the slot jackpots. server/README.md lists them. The data rules (lengths,
// ranges, the picture names and links of events) are CHECK constraints, so rows an operator
// adds by hand obey them too.
class CommunitySchema final {
public:
    static constexpr int Version = 1;

    CommunitySchema() = delete;

    // Brings the tables up to Version inside the caller's write transaction.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::community
