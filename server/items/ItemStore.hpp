#pragma once

#include "server/items/ItemKind.hpp"
#include "server/sqlite/SqliteConnection.hpp"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::items {

// One change of an account's stock, as recorded.
struct ItemChange {
    ItemKind kind = ItemKind::Snipe;
    std::int32_t change = 0; // above 0 given, below 0 used
    std::int32_t countAfter = 0;
    std::string reason;
    std::int64_t atMs = 0; // Unix ms
};

// The items each account holds in stock, in SQLite. Every change of a stock is one
// transaction that also records it (itemChanges); a stock never goes below 0 nor past
// MaxStock.
//
// The store has a connection of its own to the account database file (":memory:" gives it a
// private in-memory database): no change of a stock goes with a balance change. Thread-safe:
// the connection is behind a mutex. Database failures (I/O, a full disk) throw
// sqlite::SqliteError; refusals that follow from the counts come back in the results.
class ItemStore {
public:
    static constexpr std::int32_t MaxStock = 1'000'000;
    // The longest reason text kept; a longer one is cut.
    static constexpr std::size_t MaxReasonBytes = 64;

    // Opens or creates the database file and brings the item tables up to date (ItemSchema).
    // Throws std::runtime_error for item tables of a newer server, SqliteError for a file
    // SQLite cannot open or change.
    explicit ItemStore(const std::string& path);

    // The account's stock of every item; all 0 for an account that never had any.
    [[nodiscard]] ItemCounts Stock(std::int64_t userId);
    // Adds count (1 to MaxStock) of the item: the new count, or nothing when count is out of
    // range or the stock would pass MaxStock (then nothing changes).
    [[nodiscard]] std::optional<std::int32_t> Grant(std::int64_t userId, ItemKind kind, std::int32_t count,
                                                    std::string_view reason);
    // Takes one of the item when the stock holds one: the count left, or nothing (and no
    // change) when the stock is empty.
    [[nodiscard]] std::optional<std::int32_t> TakeOne(std::int64_t userId, ItemKind kind, std::string_view reason);
    // The account's recorded changes, newest first, at most `limit`.
    [[nodiscard]] std::vector<ItemChange> Changes(std::int64_t userId, std::size_t limit);

private:
    void RecordLocked(std::int64_t userId, ItemKind kind, std::int32_t change, std::int64_t countAfter,
                      std::string_view reason);

    std::mutex mutex_;
    sqlite::SqliteConnection connection_;
};

} // namespace server::items
