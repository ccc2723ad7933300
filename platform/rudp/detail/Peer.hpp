#pragma once
// One connection: its state machine (connecting, connected, shutting down, disconnected),
// per-connection packet processing, channels, merging, pings, MTU and reassembly.
// Not thread-safe: the manager calls everything with its state lock held.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/ConnectionState.hpp"
#include "platform/rudp/DeliveryMethod.hpp"
#include "platform/rudp/DisconnectInfo.hpp"
#include "platform/rudp/detail/ControlPackets.hpp"
#include "platform/rudp/detail/Fragments.hpp"
#include "platform/rudp/detail/MergeBuffer.hpp"
#include "platform/rudp/detail/Mtu.hpp"
#include "platform/rudp/detail/PeerHost.hpp"
#include "platform/rudp/detail/PingTracker.hpp"
#include "platform/rudp/detail/ReliableChannel.hpp"
#include "platform/rudp/detail/SequencedChannel.hpp"

namespace platform::rudp::detail {

class Peer final : public std::enable_shared_from_this<Peer>, private DatagramSink {
public:
    Peer(PeerHost& host, Address remote, int id, std::int64_t connectId, std::uint8_t connectionNumber);
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() = default;

    // Client side: sends the request now and retries it from Update.
    void StartConnecting(std::string_view key);
    // Listener side, after the key check.
    void Accept();
    void ResendAccept();

    // Packets the manager routes here by source address.
    void OnConnectAccept(const ConnectAccept& accept);
    void OnDisconnect(Bytes packet);
    void OnInvalidProtocol();
    void OnPeerNotFound(Bytes packet);
    // Every peer-level kind (data, acks, pings, MTU, merged, shutdown ok).
    void OnPacket(Bytes packet, PacketProperty kind, SteadyTime now);

    void Update(Duration elapsed, SteadyTime now);

    // Queues a message for the next tick. A reliable one leaves at once, without what waits
    // for the tick, when the settings say so, the peer is connected and its channel's window
    // has room (with any of its channel's packets that were waiting for that room).
    [[nodiscard]] SendResult Send(Bytes data, DeliveryMethod method, SteadyTime now);
    // Local close: the event with the reason, then Disconnect packets until ShutdownOk or time-out.
    void Close(DisconnectReason reason = DisconnectReason::DisconnectPeerCalled);
    // Stop of the manager: one Disconnect, no event.
    void SendFinalDisconnect();
    // The old connection from an address that connects anew.
    void ForceDisconnect(DisconnectReason reason, int socketError = 0, Bytes data = {});

    [[nodiscard]] ConnectionState State() const { return state; }
    [[nodiscard]] int Id() const { return id; }
    [[nodiscard]] const Address& RemoteAddress() const { return remote; }
    [[nodiscard]] std::int64_t ConnectId() const { return connectId; }
    [[nodiscard]] std::uint8_t ConnectionNumber() const { return connectionNumber; }
    [[nodiscard]] std::size_t Mtu() const { return mtu.Mtu(); }
    [[nodiscard]] int AverageRttMs() const { return ping.AverageRttMs(); }
    [[nodiscard]] Duration TimeSinceLastPacket() const { return timeSinceLastPacket; }
    // Reliable bytes queued or unacknowledged, both channels.
    [[nodiscard]] std::size_t QueuedBytes() const {
        return reliableUnordered.QueuedBytes() + reliableOrdered.QueuedBytes();
    }

private:
    int SendDatagram(Bytes datagram) override;
    void SendRaw(const Packet& packet) { (void)SendDatagram(packet); }
    void OnConnectedPacket(Bytes packet, PacketProperty kind, SteadyTime now);
    void OnMerged(Bytes packet, SteadyTime now);
    void OnChanneled(Bytes packet, SteadyTime now);
    void OnAck(Bytes packet);
    void OnMtuProbe(Bytes packet, PacketProperty kind);
    void Deliver(Packet packet, std::uint8_t channelId, SteadyTime now);
    void UpdateConnecting(Duration elapsed);
    void UpdateConnected(Duration elapsed, SteadyTime now);
    void UpdateShuttingDown(Duration elapsed);
    void Flush(SteadyTime now);
    void EnterShutdown();
    [[nodiscard]] SendResult SendReliable(Bytes data, std::uint8_t channelId, SteadyTime now);
    [[nodiscard]] Packet ChanneledPacket(Bytes data, std::uint8_t channelId) const;

    PeerHost& host;
    const Address remote;
    const int id;
    std::int64_t connectId;
    std::uint8_t connectionNumber;
    ConnectionState state = ConnectionState::Disconnected;

    Packet connectRequest; // resent unchanged on every attempt
    int connectAttempts = 0;
    Duration connectTimer{};
    Duration timeSinceLastPacket{};
    Packet shutdownPacket;
    Duration shutdownTimer{};
    Duration shutdownResendTimer{};
    int lastSendError = 0;

    MergeBuffer merge;
    std::deque<Packet> unreliableQueue;
    ReliableChannel reliableUnordered{0, false};
    SequencedChannel sequenced{1, false};
    ReliableChannel reliableOrdered{2, true};
    SequencedChannel reliableSequenced{3, true};
    std::uint16_t nextFragmentId = 0;
    FragmentAssembler assembler;
    MtuDiscovery mtu;
    PingTracker ping;
};

} // namespace platform::rudp::detail
