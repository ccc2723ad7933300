#pragma once

#include "server/routing/ClientSession.hpp"

#include <cstddef>
#include <functional>
#include <unordered_map>

namespace server::routing {

// Every connection of the server that has sent something, over all ports. Sessions keep
// their address until closed, so a reference taken in a handler stays valid for the call.
// Main loop thread only.
class ClientDirectory {
public:
    // The client's session, made on first use on the given port.
    ClientSession& Open(const net::ClientId& client, net::NetworkServer& network);
    // Null when the client has no session (never sent anything, or closed).
    [[nodiscard]] ClientSession* Find(const net::ClientId& client);
    void Close(const net::ClientId& client);

    // Calls visit for every session; visit must not open or close sessions.
    void ForEach(const std::function<void(ClientSession&)>& visit);
    [[nodiscard]] std::size_t Count() const { return sessions_.size(); }

private:
    std::unordered_map<net::ClientId, ClientSession> sessions_;
};

} // namespace server::routing
