#include "server/shop/ShopSchema.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace server::shop {

namespace {

constexpr const char* Component = "shop";

// cardTopUps keeps a digest of each card (telco, serial and number), never the card itself:
// enough to refuse a card sent twice. A store purchase is credited once per order id. An
// exchange keeps the card it gave, for its owner to read. Amounts of cards are VND, the rest
// coins.
constexpr const char* CreateTablesV1 = R"sql(
CREATE TABLE cardTopUps (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    userId     INTEGER NOT NULL,
    telco      TEXT NOT NULL,
    amount     INTEGER NOT NULL CHECK (amount > 0),
    coins      INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
    status     INTEGER NOT NULL,
    cardDigest BLOB NOT NULL UNIQUE,
    createdMs  INTEGER NOT NULL,
    settledMs  INTEGER
);
CREATE INDEX cardTopUpsByUser ON cardTopUps (userId, id);
CREATE TABLE giftCodes (
    code      TEXT PRIMARY KEY,
    cash      INTEGER NOT NULL CHECK (cash > 0),
    usesLeft  INTEGER NOT NULL CHECK (usesLeft >= 0),
    createdMs INTEGER NOT NULL
);
CREATE TABLE giftRedemptions (
    code   TEXT NOT NULL,
    userId INTEGER NOT NULL,
    cash   INTEGER NOT NULL,
    usedMs INTEGER NOT NULL,
    PRIMARY KEY (code, userId)
);
CREATE INDEX giftRedemptionsByUser ON giftRedemptions (userId, usedMs);
CREATE TABLE storeProducts (
    appId       TEXT NOT NULL,
    productId   TEXT NOT NULL,
    cash        INTEGER NOT NULL CHECK (cash > 0),
    price       INTEGER NOT NULL CHECK (price >= 0),
    title       TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    position    INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (appId, productId)
);
CREATE TABLE storePurchases (
    orderId   TEXT PRIMARY KEY,
    userId    INTEGER NOT NULL,
    appId     TEXT NOT NULL,
    productId TEXT NOT NULL,
    cash      INTEGER NOT NULL,
    usedMs    INTEGER NOT NULL
);
CREATE INDEX storePurchasesByUser ON storePurchases (userId, usedMs);
CREATE TABLE exchanges (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    userId     INTEGER NOT NULL,
    telco      TEXT NOT NULL,
    amount     INTEGER NOT NULL CHECK (amount > 0),
    price      INTEGER NOT NULL CHECK (price > 0),
    status     INTEGER NOT NULL,
    serial     TEXT NOT NULL DEFAULT '',
    cardNumber TEXT NOT NULL DEFAULT '',
    createdMs  INTEGER NOT NULL,
    updatedMs  INTEGER NOT NULL
);
CREATE INDEX exchangesByUser ON exchanges (userId, id);
INSERT INTO storeProducts (appId, productId, cash, price, title, description, position) VALUES
    ('vn.roziz.client', 'gold_20k', 20000, 20000, '20.000 Gold', 'Gói 20.000 Gold', 1),
    ('vn.roziz.client', 'gold_50k', 52000, 50000, '52.000 Gold', 'Gói 52.000 Gold', 2),
    ('vn.roziz.client', 'gold_100k', 110000, 100000, '110.000 Gold', 'Gói 110.000 Gold', 3);
)sql";

void CreateV1(sqlite::SqliteConnection& connection) { connection.Execute(CreateTablesV1); }

// Index i takes the tables from version i to i + 1.
constexpr std::array<void (*)(sqlite::SqliteConnection&), ShopSchema::Version> Steps = {CreateV1};

[[nodiscard]] int ReadVersion(sqlite::SqliteConnection& connection) {
    auto select = connection.Prepare("SELECT version FROM schemaVersions WHERE component = ?1");
    select.Bind(1, Component);
    return select.Step() ? static_cast<int>(select.ColumnInt(0)) : 0;
}

} // namespace

void ShopSchema::Apply(sqlite::SqliteConnection& connection) {
    connection.Execute(
        "CREATE TABLE IF NOT EXISTS schemaVersions (component TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    const int version = ReadVersion(connection);
    if (version > Version) {
        throw std::runtime_error("shop tables version " + std::to_string(version) + " are newer than this server's " +
                                 std::to_string(Version));
    }
    for (int step = version; step < Version; ++step) {
        Steps.at(static_cast<std::size_t>(step))(connection);
    }
    connection.Prepare("INSERT OR REPLACE INTO schemaVersions (component, version) VALUES (?1, ?2)")
        .Bind(1, Component)
        .Bind(2, std::int64_t{Version})
        .Run();
}

} // namespace server::shop
