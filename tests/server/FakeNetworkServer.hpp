#pragma once

#include "messaging/codec/JSONCodec.hpp"
#include "server/net/NetworkServer.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace server::testkit {

// A NetworkServer without sockets: records what the server sends and lets a test play the
// network's callbacks. Each body is also kept as the client decodes it from the binary form,
// frozen when it was sent (a world's fish JSON is reused by its next write).
class FakeNetworkServer final : public net::NetworkServer {
public:
    struct Sent {
        net::ClientId client;
        std::int32_t msgId = 0; // 0 for a push
        std::string route;
        Kestrum::NodeRef data;
        Kestrum::NodeRef wire;
    };

    std::vector<Sent> sent;
    std::vector<net::ClientId> removed;
    std::vector<net::ClientId> signedIn; // every ClientSignedIn, repeats included
    bool disposed = false;

    // The reply sent last (the test's request is answered at once).
    [[nodiscard]] const Sent& Last() const { return sent.back(); }
    [[nodiscard]] std::vector<Sent> PushesTo(const net::ClientId& client) const {
        std::vector<Sent> pushes;
        std::ranges::copy_if(sent, std::back_inserter(pushes),
                             [&](const Sent& s) { return s.msgId == 0 && s.client == client; });
        return pushes;
    }

    [[nodiscard]] std::uint16_t Port() const override { return 4321; }
    void Update() override {}
    void Dispose() override { disposed = true; }
    void PushToClientsInWorld(std::span<const net::ClientId> clients, std::string_view route,
                              const Kestrum::NodeRef& data, platform::rudp::DeliveryMethod) override {
        for (const net::ClientId& client : clients) {
            sent.push_back({client, 0, std::string(route), data, Wire(data)});
        }
    }
    void PushToPeer(const net::ClientId& client, std::span<const std::uint8_t>,
                    platform::rudp::DeliveryMethod) override {
        sent.push_back({client, 0, "(frame)", {}, {}});
    }
    void PushToClient(const net::ClientId& client, std::string_view route, const Kestrum::NodeRef& data,
                      platform::rudp::DeliveryMethod) override {
        sent.push_back({client, 0, std::string(route), data, Wire(data)});
    }
    void ResponseToClient(const net::ClientId& client, std::int32_t msgId, std::string_view route,
                          const Kestrum::NodeRef& data) override {
        sent.push_back({client, msgId, std::string(route), data, Wire(data)});
    }
    void ClientSignedIn(const net::ClientId& client) override { signedIn.push_back(client); }
    void RemoveClient(const net::ClientId& client) override { removed.push_back(client); }
    void RemoveAllPeers() override {}

private:
    [[nodiscard]] static Kestrum::NodeRef Wire(const Kestrum::NodeRef& data) {
        return data.IsAbsent() ? Kestrum::NodeRef() : Kestrum::JSON::LoadFromBuffer(*Kestrum::SaveToBuffer(*data));
    }
};

} // namespace server::testkit
