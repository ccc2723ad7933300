#include "server/routing/RouteTable.hpp"

#include "server/net/ServerEnvelope.hpp"

#include <stdexcept>

namespace server::routing {

void RouteTable::CheckFree(const std::string& route) const {
    if (!net::ServerEnvelope::IsRouteName(route)) {
        throw std::logic_error("not a route name: " + route);
    }
    if (requests_.contains(route) || notifications_.contains(route)) {
        throw std::logic_error("route taken twice: " + route);
    }
}

void RouteTable::AddRequest(std::string route, Access access, RequestHandler handler) {
    AddDeferredRequest(
        std::move(route), access,
        [handler = std::move(handler)](ClientSession& client, const Kestrum::NodeRef& data, const PendingReply& reply) {
            reply.Send(handler(client, data));
        });
}

void RouteTable::AddDeferredRequest(std::string route, Access access, DeferredHandler handler) {
    CheckFree(route);
    requests_.emplace(std::move(route), Request{access, std::move(handler)});
}

void RouteTable::AddNotification(std::string route, Access access, NotificationHandler handler) {
    CheckFree(route);
    notifications_.emplace(std::move(route), Notification{access, std::move(handler)});
}

const RouteTable::Request* RouteTable::FindRequest(std::string_view route) const {
    const auto found = requests_.find(route);
    return found == requests_.end() ? nullptr : &found->second;
}

const RouteTable::Notification* RouteTable::FindNotification(std::string_view route) const {
    const auto found = notifications_.find(route);
    return found == notifications_.end() ? nullptr : &found->second;
}

} // namespace server::routing
