#pragma once

#include <cstdint>

// The "err" codes of the table routes ("play", "state", "quit", "chat", "useBombItem",
// "soloInvite"). The router's own codes (401, 500, 501) are in server/routing/RouterErrors.hpp.
// The client shows its maintenance text for any refused "play" and reads no code of the others.
namespace server::tables::errors {

// A member missing or malformed, a room index that is no configured room, a chat line that is
// empty, too long or not clean text, a gift line that is not whole or names a wrong seat.
static constexpr std::int32_t Invalid = -1;
// "play": the user name and session token do not verify.
static constexpr std::int32_t WrongSession = 1;
// "play": the connection has signed in as another account.
static constexpr std::int32_t OtherAccount = 2;
// "play": the connection holds a seat already.
static constexpr std::int32_t AlreadySeated = 3;
// "state", "quit", "chat", "useBombItem", "soloInvite": the connection holds no seat.
static constexpr std::int32_t NotSeated = 4;
// "useBombItem": an open table, or a duel that is not under way, has no bombs.
static constexpr std::int32_t NoBomb = 5;
// "play" with "solo" 1: the room has no duels (no stake or virtual cash configured).
static constexpr std::int32_t NoDuel = 6;
// "play" with "solo" 1: the stored balance does not cover the duel's stake.
static constexpr std::int32_t StakeNotCovered = 7;
// "useBombItem": the duel's free bombs and the account's stock are spent.
static constexpr std::int32_t NoBombLeft = 8;
// "soloInvite": the seat is not at a duel waiting for its second player.
static constexpr std::int32_t NotWaitingDuel = 9;
// "soloInvite": the account's last invitation went out less than inviteIntervalMs ago.
static constexpr std::int32_t InviteTooSoon = 10;
// "soloInvite": no other signed-in player without a seat to invite.
static constexpr std::int32_t NobodyToInvite = 11;

} // namespace server::tables::errors
