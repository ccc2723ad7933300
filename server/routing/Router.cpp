#include "server/routing/Router.hpp"

#include "platform/log/Log.hpp"
#include "server/accounts/Replies.hpp"
#include "server/net/ServerEnvelope.hpp"
#include "server/routing/RouterErrors.hpp"

#include <exception>
#include <utility>

namespace server::routing {

using Kestrum::NodeRef;

namespace {

// Route names are checked before they reach a log line: a client chooses them.
[[nodiscard]] std::string Printable(const std::string& route) {
    return net::ServerEnvelope::IsRouteName(route) ? route : std::string("(no usable route)");
}

void Log(const std::string& line) { platform::log::Debug("router: " + line); }

// The client asks for some routes this server does not serve on a timer (the lobby's slot
// jackpots every 3 s): each name is logged once, and only so many names.
constexpr std::size_t MaxReportedRoutes = 64;

} // namespace

Router::Router(net::NetworkServer& network, ClientDirectory& clients,
               const std::vector<std::reference_wrapper<Service>>& services)
    : network_(network), clients_(clients), services_(services) {
    for (Service& service : services_) {
        service.AddRoutes(routes_);
    }
    network_.OnClientRequest = [this](const net::ClientId& client, std::int32_t msgId, const std::string& route,
                                      const NodeRef& data) { OnRequest(client, msgId, route, data); };
    network_.OnClientNotify = [this](const net::ClientId& client, const std::string& route, const NodeRef& data) {
        OnNotification(client, route, data);
    };
    network_.OnRemovePeer = [this](const net::ClientId& client) { OnRemoved(client); };
}

Router::~Router() {
    network_.OnClientRequest = nullptr;
    network_.OnClientNotify = nullptr;
    network_.OnRemovePeer = nullptr;
}

void Router::OnRequest(const net::ClientId& client, std::int32_t msgId, const std::string& route, const NodeRef& data) {
    ClientSession& session = clients_.Open(client, network_);
    const PendingReply reply(network_, clients_, client, msgId, route);
    Answer(session, route, data, reply);
}

void Router::LogUnknown(std::string_view what, const std::string& route, const net::ClientId& client) {
    const std::string name = Printable(route);
    if (reported_.size() >= MaxReportedRoutes || !reported_.insert(std::string(what) + " " + name).second) {
        return;
    }
    Log(std::string(what) + " " + name + " from client " + client + ": unknown route (logged once)");
}

void Router::Answer(ClientSession& session, const std::string& route, const NodeRef& data, const PendingReply& reply) {
    const RouteTable::Request* request = routes_.FindRequest(route);
    if (request == nullptr) {
        LogUnknown("request", route, session.id);
        reply.Send(accounts::Replies::Failure(errors::UnknownRoute));
        return;
    }
    if (request->access == Access::SignedIn && !session.SignedIn()) {
        reply.Send(accounts::Replies::Failure(errors::NotSignedIn));
        return;
    }
    try {
        request->handler(session, data, reply);
        return;
    } catch (const std::exception& failure) {
        Log(route + " from client " + session.id + " failed: " + failure.what());
    } catch (...) {
        Log(route + " from client " + session.id + " failed");
    }
    reply.Send(accounts::Replies::Failure(errors::Internal)); // dropped if the handler replied before it threw
}

void Router::OnNotification(const net::ClientId& client, const std::string& route, const NodeRef& data) {
    const RouteTable::Notification* notification = routes_.FindNotification(route);
    if (notification == nullptr) {
        LogUnknown("dropped notification", route, client);
        return;
    }
    ClientSession& session = clients_.Open(client, network_);
    if (notification->access == Access::SignedIn && !session.SignedIn()) {
        if (!std::exchange(session.droppedUnsignedLogged, true)) {
            Log("dropped notification " + route + " from client " + client + ": not signed in (logged once)");
        }
        return;
    }
    try {
        notification->handler(session, data);
    } catch (const std::exception& failure) {
        Log(route + " from client " + client + " failed: " + failure.what());
    } catch (...) {
        Log(route + " from client " + client + " failed");
    }
}

void Router::OnRemoved(const net::ClientId& client) {
    const ClientSession* session = clients_.Find(client);
    if (session == nullptr) {
        return; // it never sent anything: no service knows it
    }
    for (Service& service : services_) {
        try {
            service.OnClientRemoved(*session);
        } catch (const std::exception& failure) {
            Log("releasing client " + client + " failed: " + failure.what());
        } catch (...) {
            Log("releasing client " + client + " failed");
        }
    }
    clients_.Close(client);
}

} // namespace server::routing
