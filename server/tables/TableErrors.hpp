#pragma once

#include <cstdint>

// The "err" codes of the table routes ("play", "state", "quit", "chat", "useBombItem"). The
// router's own codes (401, 500, 501) are in server/routing/RouterErrors.hpp. The client shows
// its maintenance text for any refused "play" and reads no code of the others.
namespace server::tables::errors {

// A member missing or malformed, a room index that is no configured room, a chat line that is
// empty, too long or not clean text.
static constexpr std::int32_t Invalid = -1;
// "play": the user name and session token do not verify.
static constexpr std::int32_t WrongSession = 1;
// "play": the connection has signed in as another account.
static constexpr std::int32_t OtherAccount = 2;
// "play": the connection holds a seat already.
static constexpr std::int32_t AlreadySeated = 3;
// "state", "quit", "chat", "useBombItem": the connection holds no seat.
static constexpr std::int32_t NotSeated = 4;
// "useBombItem": bombs are a duel item; an open table has none.
static constexpr std::int32_t NoBomb = 5;
// "play" with "solo" 1: this server hosts open tables only.
static constexpr std::int32_t NoDuel = 6;

} // namespace server::tables::errors
