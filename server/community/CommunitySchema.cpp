/*
 * Creates the community's tables and fills two of them, checkInRewards and slotJackpots, with
 * starting rows. Apply passes the steps to ComponentSchema, and CreateV1 runs the whole script.
 * The tables carry rules that the code over them leans on: the CHECKs keep type and stat within
 * the values that are cast to enums, and the primary keys of checkIns, adViews and
 * announcementStates are what the ON CONFLICT clauses of their inserts name, so changing a key
 * means changing those statements too. Text limits that cast to BLOB count bytes, where a plain
 * length would count characters.
 */
#include "server/community/CommunitySchema.hpp"

#include "server/sqlite/ComponentSchema.hpp"

#include <array>

namespace server::community {
namespace {

// Announcements: userId NULL is for everybody. A player's read or deleted mark is a row of
// announcementStates (none: new). Wins: kind 0 a big win, 1 a jackpot. Ranking totals: period
// 0 a week, 1 a month, keyed by the calendar's week or month number.
constexpr const char* CreateTablesV1 = R"sql(
CREATE TABLE announcements (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    userId    INTEGER,
    type      INTEGER NOT NULL CHECK (type BETWEEN 0 AND 2),
    content   TEXT NOT NULL CHECK (length(CAST(content AS BLOB)) BETWEEN 1 AND 4000),
    createdMs INTEGER NOT NULL
);
CREATE INDEX announcementsByUser ON announcements (userId, id);
CREATE TABLE announcementStates (
    announcementId INTEGER NOT NULL,
    userId         INTEGER NOT NULL,
    stat           INTEGER NOT NULL CHECK (stat IN (1, 2)),
    PRIMARY KEY (announcementId, userId)
) WITHOUT ROWID;
CREATE TABLE feedback (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    userId    INTEGER NOT NULL,
    day       INTEGER NOT NULL,
    content   TEXT NOT NULL,
    createdMs INTEGER NOT NULL
);
CREATE INDEX feedbackByUserDay ON feedback (userId, day);
CREATE TABLE pendingMessages (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    userId    INTEGER NOT NULL,
    message   TEXT NOT NULL CHECK (length(CAST(message AS BLOB)) <= 4000 AND json_valid(message)
                                   AND json_type(message) = 'object'),
    createdMs INTEGER NOT NULL
);
CREATE INDEX pendingMessagesByUser ON pendingMessages (userId, id);
CREATE TABLE events (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    title     TEXT NOT NULL DEFAULT '' CHECK (length(CAST(title AS BLOB)) <= 200),
    eventType INTEGER NOT NULL CHECK (eventType BETWEEN 0 AND 3),
    isNew     INTEGER NOT NULL DEFAULT 0 CHECK (isNew IN (0, 1)),
    isHot     INTEGER NOT NULL DEFAULT 0 CHECK (isHot IN (0, 1)),
    picture   TEXT NOT NULL CHECK (length(picture) BETWEEN 1 AND 64 AND picture NOT GLOB '*[^A-Za-z0-9._-]*'
                                   AND picture NOT GLOB '.*'),
    link      TEXT NOT NULL DEFAULT '' CHECK (length(CAST(link AS BLOB)) <= 512 AND link NOT GLOB '*[^!-~]*'
                                              AND (link = '' OR link GLOB 'http://?*' OR link GLOB 'https://?*')),
    info      TEXT NOT NULL DEFAULT '' CHECK (length(CAST(info AS BLOB)) <= 2000),
    startMs   INTEGER NOT NULL,
    endMs     INTEGER NOT NULL CHECK (endMs >= startMs)
);
CREATE TABLE tableWins (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    kind      INTEGER NOT NULL CHECK (kind IN (0, 1)),
    userId    INTEGER NOT NULL,
    nickname  TEXT NOT NULL,
    room      INTEGER NOT NULL,
    fishType  INTEGER NOT NULL,
    amount    INTEGER NOT NULL CHECK (amount > 0),
    createdMs INTEGER NOT NULL
);
CREATE INDEX tableWinsByKind ON tableWins (kind, id);
CREATE TABLE gameHistory (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    userId     INTEGER NOT NULL,
    mode       INTEGER NOT NULL,
    room       INTEGER NOT NULL,
    cashChange INTEGER NOT NULL,
    createdMs  INTEGER NOT NULL
);
CREATE INDEX gameHistoryByUser ON gameHistory (userId, id);
CREATE TABLE rankingTotals (
    period    INTEGER NOT NULL CHECK (period IN (0, 1)),
    periodKey INTEGER NOT NULL,
    userId    INTEGER NOT NULL,
    total     INTEGER NOT NULL CHECK (typeof(total) = 'integer'),
    updatedMs INTEGER NOT NULL,
    PRIMARY KEY (period, periodKey, userId)
) WITHOUT ROWID;
CREATE INDEX rankingOrder ON rankingTotals (period, periodKey, total DESC, updatedMs, userId);
CREATE TABLE checkInRewards (
    count INTEGER PRIMARY KEY CHECK (count BETWEEN 1 AND 31),
    cash  INTEGER NOT NULL CHECK (cash >= 0),
    bonus INTEGER NOT NULL DEFAULT 0 CHECK (bonus >= 0)
);
CREATE TABLE checkIns (
    userId    INTEGER NOT NULL,
    day       INTEGER NOT NULL,
    month     INTEGER NOT NULL,
    reward    INTEGER NOT NULL,
    createdMs INTEGER NOT NULL,
    PRIMARY KEY (userId, day)
) WITHOUT ROWID;
CREATE INDEX checkInsByMonth ON checkIns (userId, month);
CREATE TABLE adViews (
    userId   INTEGER NOT NULL,
    type     INTEGER NOT NULL CHECK (type IN (0, 1)),
    lastMs   INTEGER NOT NULL,
    day      INTEGER NOT NULL,
    dayCount INTEGER NOT NULL,
    PRIMARY KEY (userId, type)
) WITHOUT ROWID;
CREATE TABLE phoneCodes (
    userId     INTEGER PRIMARY KEY,
    phone      TEXT NOT NULL,
    codeDigest BLOB NOT NULL,
    sentMs     INTEGER NOT NULL,
    expiresMs  INTEGER NOT NULL,
    triesLeft  INTEGER NOT NULL
);
CREATE TABLE slotJackpots (
    name  TEXT NOT NULL,
    blind INTEGER NOT NULL,
    value INTEGER NOT NULL CHECK (value >= 0),
    PRIMARY KEY (name, blind)
) WITHOUT ROWID;

-- A reward for every check-in of a month and a chest at every seventh; the last chest
-- ("Cả tháng") is at 28, which every month reaches.
WITH RECURSIVE n(count) AS (SELECT 1 UNION ALL SELECT count + 1 FROM n WHERE count < 31)
INSERT INTO checkInRewards (count, cash, bonus)
SELECT count, 1000, CASE count WHEN 7 THEN 5000 WHEN 14 THEN 10000 WHEN 21 THEN 20000 WHEN 28 THEN 50000 ELSE 0 END
FROM n;

-- The slot games' counters at 5000 times their bet until a slot game plays them.
INSERT INTO slotJackpots (name, blind, value)
SELECT name, blind, blind * 5000
FROM (SELECT 'slot1' AS name UNION ALL SELECT 'slot2' UNION ALL SELECT 'slot3' UNION ALL SELECT 'slot5_25'),
     (SELECT 100 AS blind UNION ALL SELECT 1000 UNION ALL SELECT 10000);
)sql";

// Needs a database without these tables: no CREATE says IF NOT EXISTS, so a second run throws. The
// inserts come last because they fill tables made above. Check-in 7 gets cash 1000 and bonus 5000,
// check-in 8 gets 1000 and 0. The jackpots cross four names with three bets into 12 rows, 500000
// for a bet of 100 and 50000000 for 10000. The typeof rule on rankingTotals refuses a sum past the
// 64-bit range, which SQLite would otherwise turn into a rounded real. The rankingOrder index
// sorts equal totals by the earlier updatedMs, then by userId.
void CreateV1(sqlite::SqliteConnection& connection) { connection.Execute(CreateTablesV1); }

// The array's length is Version, so the two change together. More steps than Version do not
// compile, but fewer do, and leave a value-initialised entry at the end in place of a real step.
constexpr std::array<sqlite::ComponentSchema::Step, CommunitySchema::Version> Steps = {CreateV1};

} // namespace

// Neither begins nor commits a transaction: Community's constructor opens one around this call and
// commits after it. SQLite's CREATE TABLE is transactional, so if a statement of the script fails
// there and the transaction is rolled back, neither tables nor starting rows remain.
void CommunitySchema::Apply(sqlite::SqliteConnection& connection) {
    sqlite::ComponentSchema::Apply(connection, "community", Steps);
}

} // namespace server::community
