#include "server/routing/ClientDirectory.hpp"

namespace server::routing {

ClientSession& ClientDirectory::Open(const net::ClientId& client, net::NetworkServer& network) {
    auto found = sessions_.find(client);
    if (found == sessions_.end()) {
        found = sessions_.emplace(client, ClientSession{client, network, {}}).first;
    }
    return found->second;
}

ClientSession* ClientDirectory::Find(const net::ClientId& client) {
    const auto found = sessions_.find(client);
    return found == sessions_.end() ? nullptr : &found->second;
}

void ClientDirectory::Close(const net::ClientId& client) { sessions_.erase(client); }

void ClientDirectory::ForEach(const std::function<void(ClientSession&)>& visit) {
    for (auto& [id, session] : sessions_) {
        visit(session);
    }
}

} // namespace server::routing
