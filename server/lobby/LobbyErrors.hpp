#pragma once

#include <cstdint>

// The "err" codes of the lobby's own routes and rules (the account routes keep theirs, see
// server/accounts/AccountErrors.hpp; the router's are in server/routing/RouterErrors.hpp).
namespace server::lobby::errors {

// "bestServer": "blindIndex" or "ws" missing, not a whole number, or out of range.
static constexpr std::int32_t Invalid = -1;
// "login", "register", "quickLogin" on a connection that has signed in already: one
// connection is one player for its whole life. The client never does this (it opens a new
// connection for every sign-in) and shows its generic text for the code.
static constexpr std::int32_t AlreadySignedIn = 409;
// "login", "register", "quickLogin", "changePassword" while the connection's password of an
// earlier one is still being checked. The client waits for each reply, so it never meets it.
static constexpr std::int32_t Busy = 429;

} // namespace server::lobby::errors
