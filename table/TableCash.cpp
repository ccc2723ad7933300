/*
 * Picks by CPlayer::roomType on each call, so take the reference again after a room change.
 */
#include "table/TableCash.hpp"

#include "shell/session/CPlayer.hpp"

namespace table {

std::int64_t& OwnTableCash() {
    using RozIz::client::CPlayer;
    return CPlayer::roomType == RozIz::client::RoomType::Solo ? CPlayer::balanceSolo : CPlayer::balance;
}

} // namespace table
