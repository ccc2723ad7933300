#pragma once
// A PeerHost without sockets or threads: records what a peer sends and reports, so peer logic
// runs on a hand-driven clock.

#include <vector>

#include "platform/rudp/detail/Peer.hpp"
#include "platform/rudp/detail/PeerHost.hpp"

namespace rudptest {

using namespace platform::rudp;
using namespace platform::rudp::detail;

class FakePeerHost final : public PeerHost {
public:
    int SendDatagram(const Address& /*to*/, Bytes datagram) override {
        if (datagram.size() > MaxPacketSize) return 90; // EMSGSIZE
        sent.emplace_back(datagram.begin(), datagram.end());
        return sendError;
    }
    void PeerConnected(Peer& /*peer*/) override { ++connectedEvents; }
    void PeerDisconnected(Peer& /*peer*/, DisconnectInfo info) override { disconnects.push_back(std::move(info)); }
    void MessageReceived(Peer& /*peer*/, Packet packet, std::size_t payloadOffset, DeliveryMethod method) override {
        messages.push_back({Packet(packet.begin() + static_cast<std::ptrdiff_t>(payloadOffset), packet.end()), method});
    }
    void MessageRefused(Peer& /*peer*/, std::size_t leastBytes) override { refused.push_back(leastBytes); }
    Statistics& Stats() override { return stats; }
    const PeerSettings& Settings() const override { return settings; }
    std::int64_t UtcTicks() const override { return 0x0102030405060708; }

    // Datagrams sent since the last call.
    std::vector<Packet> TakeSent() {
        std::vector<Packet> taken;
        taken.swap(sent);
        return taken;
    }

    struct Message {
        Packet payload;
        DeliveryMethod method;
    };
    std::vector<Packet> sent;
    std::vector<Message> messages;
    std::vector<std::size_t> refused;
    std::vector<DisconnectInfo> disconnects;
    int connectedEvents = 0;
    int sendError = 0;
    Statistics stats;
    PeerSettings settings;
};

} // namespace rudptest
