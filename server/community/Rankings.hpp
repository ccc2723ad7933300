#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace server::community {

// The two rankings and the period each one is of (a calendar week or month number).
enum class RankingPeriod : std::int32_t { Week = 0, Month = 1 };
struct RankingKey {
    RankingPeriod period = RankingPeriod::Week;
    std::int64_t key = 0;
};

struct RankingEntry {
    std::int64_t userId = 0;
    std::int64_t total = 0;
};

// What the players won at the tables in each week and month: the sum of their stays'
// results, saturating at the int64 bounds. Only a positive total is ranked. The order is the
// total, highest first; a tie goes to whoever reached the total first, then to the lower user
// id, so every player has one place and the list and a player's own rank agree. Runs inside
// the caller's transaction; failures throw SqliteError.
class Rankings final {
public:
    Rankings() = delete;

    // Adds a stay's result to the player's total of the period.
    static void Add(accounts::AccountStore::Transaction& transaction, const RankingKey& ranking, std::int64_t userId,
                    std::int64_t change, std::int64_t nowMs);
    // Places offset to offset + limit - 1 (from 0) of the ranking.
    [[nodiscard]] static std::vector<RankingEntry> Top(accounts::AccountStore::Transaction& transaction,
                                                       const RankingKey& ranking, std::int64_t offset,
                                                       std::int64_t limit);
    // The player's total of the period (0 without one).
    [[nodiscard]] static std::int64_t TotalOf(accounts::AccountStore::Transaction& transaction,
                                              const RankingKey& ranking, std::int64_t userId);
    // The player's place (from 0), or nothing for a player who is not ranked.
    [[nodiscard]] static std::optional<std::int64_t> PlaceOf(accounts::AccountStore::Transaction& transaction,
                                                             const RankingKey& ranking, std::int64_t userId);
};

} // namespace server::community
