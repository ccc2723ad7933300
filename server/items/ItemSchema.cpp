#include "server/items/ItemSchema.hpp"

#include "server/sqlite/ComponentSchema.hpp"

#include <array>

namespace server::items {
namespace {

// A stock never goes below 0: every take is a conditional UPDATE. itemChanges keeps every
// change of a stock with the count it left, so a stock can be traced back.
constexpr const char* CreateTablesV1 = R"sql(
CREATE TABLE itemStocks (
    userId INTEGER NOT NULL,
    item   TEXT NOT NULL CHECK (item IN ('snipe', 'rapidFire', 'bomb')),
    count  INTEGER NOT NULL CHECK (typeof(count) = 'integer' AND count >= 0),
    PRIMARY KEY (userId, item)
) WITHOUT ROWID;
CREATE TABLE itemChanges (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    userId     INTEGER NOT NULL,
    item       TEXT NOT NULL CHECK (item IN ('snipe', 'rapidFire', 'bomb')),
    change     INTEGER NOT NULL CHECK (change <> 0),
    countAfter INTEGER NOT NULL CHECK (countAfter >= 0),
    reason     TEXT NOT NULL,
    atMs       INTEGER NOT NULL
);
CREATE INDEX itemChangesByUser ON itemChanges (userId, id);
)sql";

void CreateV1(sqlite::SqliteConnection& connection) { connection.Execute(CreateTablesV1); }

// Index i takes the tables from version i to i + 1.
constexpr std::array<sqlite::ComponentSchema::Step, ItemSchema::Version> Steps = {CreateV1};

} // namespace

void ItemSchema::Apply(sqlite::SqliteConnection& connection) {
    sqlite::ComponentSchema::Apply(connection, "items", Steps);
}

} // namespace server::items
