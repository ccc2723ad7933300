/*
 * Works out a duel's stake, virtual cash, prize and free uses from Config, checking or bounding
 * each setting before use.
 */
#include "server/tables/DuelPurse.hpp"

#include "server/items/ItemStore.hpp"
#include "world/Config.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace server::tables {

using RozIz::Libs::Config;

namespace {

// A room index below 0 or past the end of the list gives nothing instead of reading outside it.
[[nodiscard]] std::optional<std::int64_t> OfRoom(const std::vector<std::int32_t>& perRoom, std::int32_t room) {
    if (room < 0 || static_cast<std::size_t>(room) >= perRoom.size()) {
        return std::nullopt;
    }
    return perRoom[static_cast<std::size_t>(room)];
}

[[nodiscard]] std::int32_t Bounded(std::int32_t count) { return std::clamp(count, 0, items::ItemStore::MaxStock); }

} // namespace

std::optional<std::int64_t> DuelPurse::StakeOf(std::int32_t room) {
    const auto stake = OfRoom(Config::TableSoloCashIn, room);
    // A stake of 0 is valid, unlike a virtual cash of 0.
    return stake && *stake >= 0 ? stake : std::nullopt;
}

std::optional<std::int64_t> DuelPurse::VirtualCashOf(std::int32_t room) {
    const auto cash = OfRoom(Config::TableSoloVirtualCash, room);
    return cash && *cash > 0 ? cash : std::nullopt;
}

std::int64_t DuelPurse::PrizeOf(std::int64_t stake) {
    // A stake is an int of the configuration: twice it fits, and so does the double.
    const std::int64_t pot = 2 * stake;
    // NaN is tested first because the clamp would let it through.
    const double rate = std::isnan(Config::SoloFee) ? 0.0 : std::clamp(static_cast<double>(Config::SoloFee), 0.0, 1.0);
    // The fee is truncated, in the winner's favour: stake 5 at a rate of 0.25 gives a pot of 10, a
    // fee of 2 and a prize of 8.
    return pot - static_cast<std::int64_t>(static_cast<double>(pot) * rate);
}

items::ItemCounts DuelPurse::FreeUses() {
    return {.snipe = Bounded(Config::SoloSnipe),
            .rapidFire = Bounded(Config::SoloFastFire),
            .bomb = Bounded(Config::SoloBomb)};
}

} // namespace server::tables
