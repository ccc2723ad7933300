#pragma once

#include "messaging/json/JSONNode.hpp"
#include "server/net/NetworkServer.hpp"
#include "server/routing/ClientDirectory.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace server::routing {

// The one reply of one request: sent at once or later, on the main loop thread. Copies share
// it: the first Send goes out, the ones after it are dropped. A reply to a connection that
// has gone is dropped by the network.
//
// A connection signs in only inside a request's handling (a sign-in route), so the reply is
// where the port learns of it: when the session is signed in by the time its reply goes, the
// network is told (NetworkServer::ClientSignedIn), which lifts the port's sign-in deadline.
//
// The network and the directory must outlive every copy.
class PendingReply {
public:
    PendingReply(net::NetworkServer& network, ClientDirectory& clients, net::ClientId client, std::int32_t msgId,
                 std::string route);

    void Send(const Kestrum::NodeRef& body) const;

private:
    struct State {
        net::NetworkServer& network;
        ClientDirectory& clients;
        net::ClientId client;
        std::int32_t msgId;
        std::string route;
        bool sent = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace server::routing
