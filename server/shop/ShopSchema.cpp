#include "server/shop/ShopSchema.hpp"

#include "server/sqlite/ComponentSchema.hpp"

#include <array>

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
constexpr std::array<sqlite::ComponentSchema::Step, ShopSchema::Version> Steps = {CreateV1};

} // namespace

void ShopSchema::Apply(sqlite::SqliteConnection& connection) {
    sqlite::ComponentSchema::Apply(connection, Component, Steps);
}

} // namespace server::shop
