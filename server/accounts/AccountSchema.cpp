#include "server/accounts/AccountSchema.hpp"

#include "server/sqlite/SqliteTransaction.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace server::accounts {
namespace {

// passwordHash is NULL for accounts made by quick login, which sign in by device only.
// quickLoginDevice binds such an account to its device; deviceId is where any account was
// made (it bounds accounts per device). lastBonusDay is the UTC day of the last daily bonus.
constexpr const char* CreateTablesV1 = R"sql(
CREATE TABLE accounts (
    id               INTEGER PRIMARY KEY AUTOINCREMENT,
    username         TEXT NOT NULL UNIQUE,
    passwordHash     TEXT,
    deviceId         TEXT NOT NULL,
    quickLoginDevice TEXT UNIQUE,
    nickname         TEXT NOT NULL DEFAULT '',
    avatar           TEXT NOT NULL DEFAULT '',
    phone            TEXT NOT NULL DEFAULT '',
    cash             INTEGER NOT NULL DEFAULT 0 CHECK (typeof(cash) = 'integer' AND cash >= 0),
    level            INTEGER NOT NULL DEFAULT 0 CHECK (level >= 0),
    exp              INTEGER NOT NULL DEFAULT 0 CHECK (exp >= 0),
    iap              INTEGER NOT NULL DEFAULT 0 CHECK (iap >= 0),
    cardIn           INTEGER NOT NULL DEFAULT 0 CHECK (cardIn >= 0),
    onlineTimeMs     INTEGER NOT NULL DEFAULT 0 CHECK (onlineTimeMs >= 0),
    sessionHash      BLOB,
    lastBonusDay     INTEGER NOT NULL DEFAULT -1,
    createdMs        INTEGER NOT NULL
);
CREATE INDEX accountsByDevice ON accounts (deviceId);
)sql";

void CreateV1(sqlite::SqliteConnection& connection) {
    connection.Execute(CreateTablesV1);
    // AUTOINCREMENT continues after the stored sequence value.
    connection.Prepare("INSERT INTO sqlite_sequence (name, seq) VALUES ('accounts', ?1)")
        .Bind(1, AccountSchema::FirstIdAfter)
        .Run();
}

// Index i takes the schema from version i to i + 1.
constexpr std::array<void (*)(sqlite::SqliteConnection&), AccountSchema::Version> Steps = {CreateV1};

[[nodiscard]] int ReadVersion(sqlite::SqliteConnection& connection) {
    auto statement = connection.Prepare("PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.ColumnInt(0)) : 0;
}

} // namespace

void AccountSchema::Apply(sqlite::SqliteConnection& connection) {
    // WAL lets readers run beside the one writer; NORMAL syncs at checkpoints, so a power cut
    // can lose the last commits but never corrupts the file.
    connection.Execute("PRAGMA journal_mode = WAL");
    connection.Execute("PRAGMA synchronous = NORMAL");
    connection.Execute("PRAGMA busy_timeout = 5000");

    const int version = ReadVersion(connection);
    if (version > Version) {
        throw std::runtime_error("account database schema " + std::to_string(version) +
                                 " is newer than this server's " + std::to_string(Version));
    }
    for (int step = version; step < Version; ++step) {
        sqlite::SqliteTransaction transaction(connection);
        Steps[static_cast<std::size_t>(step)](connection);
        connection.Execute(("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        transaction.Commit();
    }
}

} // namespace server::accounts
