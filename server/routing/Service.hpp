#pragma once

#include "server/routing/ClientSession.hpp"
#include "server/routing/RouteTable.hpp"

#include <cstdint>

namespace server::routing {

// A group of routes with the state behind them (the lobby, the tables). One service may serve
// several ports: each port's Router asks it for its routes once and tells it of every
// connection of that port that ends. Main loop thread only.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    // Adds the service's routes; called once per port the service serves.
    virtual void AddRoutes(RouteTable& routes) = 0;
    // The connection ended (the session is about to be dropped): release what it held.
    virtual void OnClientRemoved(const ClientSession& /*client*/) {}
    // Once per pass of the server's main loop (every few ms), with the server clock in Unix
    // milliseconds: the place for timed work such as stepping worlds.
    virtual void Tick(std::int64_t /*nowMs*/) {}
};

} // namespace server::routing
