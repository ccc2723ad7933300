/*
 * Checks a user name and session token against the store, then gives the account's id to a
 * connection that has none; an id already set is left alone.
 */
#include "server/lobby/SessionSignIn.hpp"

#include "platform/log/Log.hpp"

#include <string>

namespace server::lobby {

SessionSignInStatus SessionSignIn::SignIn(accounts::AccountStore& store, routing::ClientSession& client,
                                          std::string_view username, std::string_view token) {
    if (token.empty() || !store.VerifySession(username, token)) {
        return SessionSignInStatus::WrongToken;
    }
    const auto account = store.FindByName(username);
    if (!account) {
        return SessionSignInStatus::WrongToken;
    }
    // Asked only after the token has passed: user 7 presenting user 9's valid token gets
    // OtherAccount, a bad token WrongToken.
    if (client.SignedIn()) {
        return client.account.userId == account->id ? SessionSignInStatus::SignedIn : SessionSignInStatus::OtherAccount;
    }
    client.account.userId = account->id;
    platform::log::Debug("lobby: client " + client.id + " signed in as user " + std::to_string(account->id) +
                         " (session)");
    return SessionSignInStatus::SignedIn;
}

} // namespace server::lobby
