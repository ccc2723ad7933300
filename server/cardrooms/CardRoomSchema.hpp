#pragma once

#include "server/sqlite/SqliteConnection.hpp"

namespace server::cardrooms {

// The card rooms' table in the account file (module "cardrooms" of schemaVersions): each
// room's game, rank (stake level), name, blind and seats, and for a locked room the Argon2id
// hash of its password (NULL: open). Made with open rooms of the one card game the lobby
// offers (game 3) in ranks 0 to 2; the operators add or change rooms.
class CardRoomSchema final {
public:
    static constexpr int Version = 1;

    CardRoomSchema() = delete;

    // Brings the table up to Version inside the caller's write transaction.
    static void Apply(sqlite::SqliteConnection& connection);
};

} // namespace server::cardrooms
