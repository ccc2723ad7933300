#pragma once

#include "server/accounts/AccountStore.hpp"

#include <cstdint>
#include <string_view>
#include <vector>

namespace server::community {

struct SlotJackpot {
    std::int64_t blind = 0; // the bet level: 100, 1000, 10000
    std::int64_t value = 0;
};

// The slot games' jackpot counters by game name and bet level. No slot game is played on this
// server yet, so they stay at the values the table holds. Runs inside the caller's
// transaction; failures throw SqliteError.
class SlotJackpots final {
public:
    SlotJackpots() = delete;

    // The game's counters by bet level; none for a name the table does not hold.
    [[nodiscard]] static std::vector<SlotJackpot> Of(accounts::AccountStore::Transaction& transaction,
                                                     std::string_view name);
};

} // namespace server::community
