#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace server::community {

// The two lists of wins at the tables: big wins (the lobby's ticker) and jackpot breaks (the
// rankings' honours page).
enum class WinList : std::int32_t { BigWins = 0, Jackpots = 1 };

struct TableWin {
    std::int64_t userId = 0;
    std::string nickname{}; // as shown when it was won
    std::int32_t room = 0;
    std::int32_t fishType = 0;
    std::int64_t amount = 0;
    std::int64_t createdMs = 0;
};

// The wins the tables paid, the newest Kept of each list. Runs inside the caller's
// transaction; failures throw SqliteError.
class TableWins final {
public:
    static constexpr std::int64_t Kept = 50;

    TableWins() = delete;

    // Adds the win (amount above 0) and drops the list's oldest past Kept.
    static void Add(accounts::AccountStore::Transaction& transaction, WinList list, const TableWin& win);
    // The newest first, at most limit (and Kept).
    [[nodiscard]] static std::vector<TableWin> Recent(accounts::AccountStore::Transaction& transaction, WinList list,
                                                      std::int64_t limit);
};

} // namespace server::community
