/*
 * Reads one game's jackpot counters with a bound query inside the caller's transaction, one vector
 * entry per row, lowest blind first, and leaves the table unchanged.
 */
#include "server/community/SlotJackpots.hpp"

namespace server::community {

std::vector<SlotJackpot> SlotJackpots::Of(accounts::AccountStore::Transaction& transaction, std::string_view name) {
    auto select =
        transaction.Connection().Prepare("SELECT blind, value FROM slotJackpots WHERE name = ?1 ORDER BY blind");
    select.Bind(1, name);
    std::vector<SlotJackpot> counters;
    while (select.Step()) {
        counters.push_back({.blind = select.ColumnInt(0), .value = select.ColumnInt(1)});
    }
    return counters;
}

} // namespace server::community
