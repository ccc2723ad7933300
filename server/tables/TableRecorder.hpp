#pragma once

#include "world/TableRoomType.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace server::tables {

// Why a table paid a player.
enum class PayoutKind { Kill, GoldenFrog, Jackpot };

// One win a table paid from the stored balance (never a duel's virtual cash): a fish killed,
// the golden frog's wins announced together, or a jackpot break. Amounts are coins, above 0.
struct TablePayout {
    std::int64_t userId = 0;
    std::string nickname{}; // as the table shows it, possibly empty
    std::int32_t room = 0;
    PayoutKind kind = PayoutKind::Kill;
    std::int32_t fishType = 0; // Config::FishType of a kill; the golden frog for its wins
    std::int64_t amount = 0;
};

// One player's stay at a table, told when the player leaves (in whatever way): what the
// stay changed of the balance, from sitting down to leaving. A duel's seats play a virtual
// cash: a decided duel is told once per player as it ends (roomType Solo), its result the
// prize less the stake, or the stake lost.
struct TableStay {
    std::int64_t userId = 0;
    std::int32_t room = 0;
    RozIz::Libs::TableRoomType roomType = RozIz::Libs::TableRoomType::Freedom;
    std::int64_t cashChange = 0;
};

// Who the tables tell of their payouts and the stays that end (the histories, the rankings,
// the big-win list). Called on the main loop from inside a world's step or a leave: the
// callbacks must not throw, nor act on the tables. Empty callbacks: nobody is told.
struct TableRecorder {
    std::function<void(const TablePayout&)> onPayout;
    std::function<void(const TableStay&)> onStay;
};

} // namespace server::tables
