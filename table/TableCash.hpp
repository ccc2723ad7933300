#pragma once

#include <cstdint>

namespace table {

// The cash the player plays with at this table: the balance at an open table, the duel's
// virtual cash (CPlayer::balanceSolo) at a duel, so a duel never writes its play money over
// the real balance of the session record. By the session's room type; main thread only.
[[nodiscard]] std::int64_t& OwnTableCash();

} // namespace table
