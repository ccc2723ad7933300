#include "server/routing/PendingReply.hpp"

#include <utility>

namespace server::routing {

PendingReply::PendingReply(net::NetworkServer& network, ClientDirectory& clients, net::ClientId client,
                           std::int32_t msgId, std::string route)
    : state_(std::make_shared<State>(State{network, clients, std::move(client), msgId, std::move(route)})) {}

void PendingReply::Send(const Kestrum::NodeRef& body) const {
    State& state = *state_;
    if (std::exchange(state.sent, true)) {
        return;
    }
    state.network.ResponseToClient(state.client, state.msgId, state.route, body);
    if (const ClientSession* session = state.clients.Find(state.client); session != nullptr && session->SignedIn()) {
        state.network.ClientSignedIn(state.client);
    }
}

} // namespace server::routing
