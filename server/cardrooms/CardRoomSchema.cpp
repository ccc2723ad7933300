/*
 * Creates the card room table, its index and its first rooms as the one step of a component
 * schema, which Apply hands to ComponentSchema under the name "cardrooms".
 */
#include "server/cardrooms/CardRoomSchema.hpp"

#include "server/sqlite/ComponentSchema.hpp"

#include <array>

namespace server::cardrooms {
namespace {

// "default" is the name the client replaces by one of its own room names.
constexpr const char* CreateTablesV1 = R"sql(
CREATE TABLE cardRooms (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    gameId       INTEGER NOT NULL CHECK (gameId BETWEEN 1 AND 7),
    rank         INTEGER NOT NULL CHECK (rank BETWEEN 0 AND 100),
    name         TEXT NOT NULL CHECK (length(CAST(name AS BLOB)) BETWEEN 1 AND 64),
    blind        INTEGER NOT NULL CHECK (blind > 0),
    maxPlayer    INTEGER NOT NULL CHECK (maxPlayer BETWEEN 2 AND 8),
    passwordHash TEXT CHECK (passwordHash IS NULL OR passwordHash GLOB '$argon2id$*')
);
CREATE INDEX cardRoomsByRank ON cardRooms (gameId, rank, id);

WITH RECURSIVE room(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM room WHERE n < 11)
INSERT INTO cardRooms (gameId, rank, name, blind, maxPlayer)
SELECT 3, n / 4, 'default', CASE n / 4 WHEN 0 THEN 1000 WHEN 1 THEN 10000 ELSE 100000 END, 4 FROM room;
)sql";

// The insert counts n from 0 to 11 and divides as integers, giving four rooms in each rank: n = 5
// gives rank 1 and blind 10000. It leaves out passwordHash, so these rooms are open.
void CreateV1(sqlite::SqliteConnection& connection) { connection.Execute(CreateTablesV1); }

// The length is Version, so adding a step without raising Version does not compile.
constexpr std::array<sqlite::ComponentSchema::Step, CardRoomSchema::Version> Steps = {CreateV1};

} // namespace

void CardRoomSchema::Apply(sqlite::SqliteConnection& connection) {
    sqlite::ComponentSchema::Apply(connection, "cardrooms", Steps);
}

} // namespace server::cardrooms
