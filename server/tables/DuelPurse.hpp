#pragma once

#include "server/items/ItemKind.hpp"

#include <cstdint>
#include <optional>

namespace server::tables {

// The money of a duel, from the configuration (Config) at the time of use. Each player's
// stake (TableSoloCashIn of the room) comes off the stored balance when they sit down; the
// duel is played with a virtual cash (TableSoloVirtualCash) the store never sees; the prize,
// both stakes less the fee (SoloFee), goes to the winner.
class DuelPurse final {
public:
    DuelPurse() = delete;

    // The room's stake; nothing for a room without one (missing, or below 0).
    [[nodiscard]] static std::optional<std::int64_t> StakeOf(std::int32_t room);
    // The room's virtual cash; nothing when missing or not above 0.
    [[nodiscard]] static std::optional<std::int64_t> VirtualCashOf(std::int32_t room);
    // 2 x stake less truncate(2 x stake x SoloFee), the fee rate taken within 0 and 1 (0 when
    // not a number).
    [[nodiscard]] static std::int64_t PrizeOf(std::int64_t stake);
    // What a duel seat may use free: SoloSnipe, SoloFastFire, SoloBomb, each within 0 and
    // ItemStore::MaxStock.
    [[nodiscard]] static items::ItemCounts FreeUses();
};

} // namespace server::tables
