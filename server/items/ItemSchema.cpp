#include "server/items/ItemSchema.hpp"

namespace server::items {
namespace {

// A stock never goes below 0: every take is a conditional UPDATE. itemChanges keeps every
// change of a stock with the count it left, so a stock can be traced back.
constexpr const char* CreateTables = R"sql(
CREATE TABLE IF NOT EXISTS itemStocks (
    userId INTEGER NOT NULL,
    item   TEXT NOT NULL CHECK (item IN ('snipe', 'rapidFire', 'bomb')),
    count  INTEGER NOT NULL CHECK (typeof(count) = 'integer' AND count >= 0),
    PRIMARY KEY (userId, item)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS itemChanges (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    userId     INTEGER NOT NULL,
    item       TEXT NOT NULL CHECK (item IN ('snipe', 'rapidFire', 'bomb')),
    change     INTEGER NOT NULL CHECK (change <> 0),
    countAfter INTEGER NOT NULL CHECK (countAfter >= 0),
    reason     TEXT NOT NULL,
    atMs       INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS itemChangesByUser ON itemChanges (userId, id);
)sql";

} // namespace

void ItemSchema::Apply(sqlite::SqliteConnection& connection) {
    // The file is shared with the accounts, which set it to WAL; this connection waits for
    // their writes rather than failing.
    connection.Execute("PRAGMA busy_timeout = 5000");
    connection.Execute("PRAGMA synchronous = NORMAL");
    connection.Execute(CreateTables);
}

} // namespace server::items
