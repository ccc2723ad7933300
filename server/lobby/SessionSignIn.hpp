#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/routing/ClientSession.hpp"

#include <string_view>

namespace server::lobby {

enum class SessionSignInStatus {
    SignedIn,     // the connection is now (or already was) this account's
    WrongToken,   // no such user, or the token is not the account's current session token
    OtherAccount, // the connection is signed in as someone else: nothing changed
};

// Signs a connection in with the session token of a sign-in reply: the table connection's
// way in ("play": "playerId" is the user name, "password" the token). A connection already
// signed in as the same account stays so (the table on the lobby's own port); a connection
// never changes account. The token is not rotated, and neither it nor the name is logged.
class SessionSignIn final {
public:
    SessionSignIn() = delete;

    // Throws what the store throws on a database failure.
    [[nodiscard]] static SessionSignInStatus SignIn(accounts::AccountStore& store, routing::ClientSession& client,
                                                    std::string_view username, std::string_view token);
};

} // namespace server::lobby
