#pragma once

#include "server/accounts/AccountConnection.hpp"
#include "server/net/NetworkServer.hpp"

#include <string_view>

namespace server::routing {

// One connection as the services see it: its id, the port it came on, and who signed in on
// it. The identity is per connection: signing in on the lobby port says nothing about a
// table connection of the same player, which signs in again (with the session token).
// A connection signs in at most once; SessionSignIn and the lobby keep that rule.
struct ClientSession {
    net::ClientId id;
    net::NetworkServer& network;
    accounts::AccountConnection account; // account.userId 0: nobody signed in
    // A notification dropped because nobody signed in was logged: the next ones are not, so a
    // client cannot flood the log with them.
    bool droppedUnsignedLogged = false;

    [[nodiscard]] bool SignedIn() const { return account.userId != 0; }
    // A push to this client on its own port, reliable and in order.
    void Push(std::string_view route, const Kestrum::NodeRef& data) const {
        network.PushToClient(id, route, data, platform::rudp::DeliveryMethod::ReliableOrdered);
    }
};

} // namespace server::routing
