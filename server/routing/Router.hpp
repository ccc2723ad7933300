#pragma once

#include "server/net/NetworkServer.hpp"
#include "server/routing/ClientDirectory.hpp"
#include "server/routing/RouteTable.hpp"
#include "server/routing/Service.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace server::routing {

// Dispatches one port's messages to its services. Every request gets exactly one reply with
// its msgId and route: the handler's (a deferred handler's later), or {"ok": false, "err":
// code} with a code of RouterErrors.hpp when the route is unknown, needs a sign-in, or its
// handler fails. A
// notification without a usable handler is dropped and logged (an unknown route name once).
// Nothing a client sends escapes as an exception.
//
// Installs itself as the network's callbacks for its lifetime; the network, the directory and
// the services must outlive it. Main loop thread only.
class Router {
public:
    // Throws std::logic_error when two services claim one route.
    Router(net::NetworkServer& network, ClientDirectory& clients,
           const std::vector<std::reference_wrapper<Service>>& services);
    ~Router();
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    void OnRequest(const net::ClientId& client, std::int32_t msgId, const std::string& route,
                   const Kestrum::NodeRef& data);
    void OnNotification(const net::ClientId& client, const std::string& route, const Kestrum::NodeRef& data);
    // Tells every service, then drops the session.
    void OnRemoved(const net::ClientId& client);

private:
    void Answer(ClientSession& session, const std::string& route, const Kestrum::NodeRef& data,
                const PendingReply& reply);
    void LogUnknown(std::string_view what, const std::string& route, const net::ClientId& client);

    net::NetworkServer& network_;
    ClientDirectory& clients_;
    std::vector<std::reference_wrapper<Service>> services_;
    RouteTable routes_;
    std::unordered_set<std::string> reported_; // unknown routes logged already
};

} // namespace server::routing
