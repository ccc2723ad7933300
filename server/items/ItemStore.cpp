/*
 * Keeps item stocks and their history in SQLite over one connection. The public methods hold the
 * mutex for all their database work. A change of stock runs in a fixed order: open a transaction,
 * run one conditional statement that returns the new count, record it through RecordLocked,
 * commit. Returning or throwing before the commit leaves both tables as they were.
 */
#include "server/items/ItemStore.hpp"

#include "server/items/ItemSchema.hpp"
#include "server/sqlite/SqliteTransaction.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

namespace server::items {
namespace {

[[nodiscard]] std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The inverse of NameOf, by trying each kind; text that names none gives nothing, and the readers
// below skip such a row.
[[nodiscard]] std::optional<ItemKind> KindNamed(std::string_view name) {
    for (const ItemKind kind : AllItemKinds) {
        if (NameOf(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// The file is shared with the accounts, which set it to WAL: this connection waits for their
// writes rather than failing, and its tables are brought up to date in one transaction.
void Prepare(sqlite::SqliteConnection& connection) {
    // Set before the transaction, so that bringing the tables up to date can already wait up to
    // 5000 ms for a lock held by another connection.
    connection.Execute("PRAGMA busy_timeout = 5000");
    connection.Execute("PRAGMA synchronous = NORMAL");
    sqlite::SqliteTransaction transaction(connection);
    ItemSchema::Apply(connection);
    transaction.Commit();
}

} // namespace

ItemStore::ItemStore(const std::string& path) : connection_(path) { Prepare(connection_); }

ItemCounts ItemStore::Stock(std::int64_t userId) {
    const std::lock_guard lock(mutex_);
    auto select = connection_.Prepare("SELECT item, count FROM itemStocks WHERE userId = ?1");
    select.Bind(1, userId);
    // Starts at all zeros, so a kind without a row reads as 0.
    ItemCounts counts;
    while (select.Step()) {
        if (const auto kind = KindNamed(select.ColumnText(0))) {
            // The table's CHECK keeps it within 0 and MaxStock.
            counts.Of(*kind) = static_cast<std::int32_t>(select.ColumnInt(1));
        }
    }
    return counts;
}

std::optional<std::int32_t> ItemStore::Grant(std::int64_t userId, ItemKind kind, std::int32_t count,
                                             std::string_view reason) {
    // The WHERE of the upsert guards only its conflict branch, so for an account's first row of an
    // item this check alone enforces MaxStock.
    if (count < 1 || count > MaxStock) {
        return std::nullopt;
    }
    const std::lock_guard lock(mutex_);
    sqlite::SqliteTransaction transaction(connection_);
    // With 999,990 in stock, a count of 10 reaches 1,000,000 and returns a row; a count of 20
    // would make 1,000,010, so the WHERE fails, nothing is updated and Step finds no row.
    auto upsert = connection_.Prepare(
        "INSERT INTO itemStocks (userId, item, count) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (userId, item) DO UPDATE SET count = count + excluded.count "
        "WHERE count + excluded.count <= ?4 RETURNING count");
    upsert.Bind(1, userId).Bind(2, NameOf(kind)).Bind(3, std::int64_t{count}).Bind(4, std::int64_t{MaxStock});
    if (!upsert.Step()) {
        return std::nullopt; // past MaxStock: the transaction rolls back
    }
    const std::int64_t after = upsert.ColumnInt(0);
    upsert.Run();
    RecordLocked(userId, kind, count, after, reason);
    transaction.Commit();
    return static_cast<std::int32_t>(after);
}

std::optional<std::int32_t> ItemStore::TakeOne(std::int64_t userId, ItemKind kind, std::string_view reason) {
    const std::lock_guard lock(mutex_);
    sqlite::SqliteTransaction transaction(connection_);
    // Test and decrement are one statement, so no other writer can get between them. A missing row
    // and a count of 0 both match nothing. Taking the last item returns 0, which callers must tell
    // apart from an empty optional.
    auto take = connection_.Prepare(
        "UPDATE itemStocks SET count = count - 1 "
        "WHERE userId = ?1 AND item = ?2 AND count > 0 RETURNING count");
    take.Bind(1, userId).Bind(2, NameOf(kind));
    if (!take.Step()) {
        return std::nullopt;
    }
    const std::int64_t after = take.ColumnInt(0);
    take.Run();
    // Inside the same transaction as the update, so a stock can't change without its record, nor
    // the reverse.
    RecordLocked(userId, kind, -1, after, reason);
    transaction.Commit();
    return static_cast<std::int32_t>(after);
}

std::vector<ItemChange> ItemStore::Changes(std::int64_t userId, std::size_t limit) {
    const std::lock_guard lock(mutex_);
    // Ordered by id rather than atMs: the time comes from the system clock, which can be set back,
    // while the ids keep the order of insertion.
    auto select = connection_.Prepare(
        "SELECT item, change, countAfter, reason, atMs FROM itemChanges "
        "WHERE userId = ?1 ORDER BY id DESC LIMIT ?2");
    // SQLite takes a negative LIMIT as no limit. Capping at 2,147,483,647 before the cast keeps a
    // huge size_t from turning negative.
    const auto bound =
        static_cast<std::int64_t>(std::min<std::size_t>(limit, std::numeric_limits<std::int32_t>::max()));
    select.Bind(1, userId).Bind(2, bound);
    std::vector<ItemChange> changes;
    while (select.Step()) {
        const auto kind = KindNamed(select.ColumnText(0));
        // A skipped row has already counted towards the LIMIT, so the result can be shorter than
        // the rows matched.
        if (!kind) {
            continue;
        }
        changes.push_back({.kind = *kind,
                           .change = static_cast<std::int32_t>(select.ColumnInt(1)),
                           .countAfter = static_cast<std::int32_t>(select.ColumnInt(2)),
                           .reason = select.ColumnText(3),
                           .atMs = select.ColumnInt(4)});
    }
    return changes;
}

// The caller must hold mutex_ and have its transaction open; locking here again would be
// undefined, as std::mutex is not recursive.
void ItemStore::RecordLocked(std::int64_t userId, ItemKind kind, std::int32_t change, std::int64_t countAfter,
                             std::string_view reason) {
    connection_
        .Prepare(
            "INSERT INTO itemChanges (userId, item, change, countAfter, reason, atMs) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, userId)
        .Bind(2, NameOf(kind))
        .Bind(3, std::int64_t{change})
        .Bind(4, countAfter)
        .Bind(5, reason.substr(0, MaxReasonBytes))
        .Bind(6, NowMs())
        .Run();
}

} // namespace server::items
