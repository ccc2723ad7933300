#pragma once
// The inside of a NetManager: sockets, the peer table, routing of datagrams by source address
// and kind, the listener's connection rules, and the event queue. Three locks, always taken
// in this order: stateMutex (peers, stats), publishMutex (keeps events in the order the state
// produced them while the decode hook runs outside stateMutex), eventMutex (the queue).

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/rudp/NetEvent.hpp"
#include "platform/rudp/NetManagerOptions.hpp"
#include "platform/rudp/NetPeer.hpp"
#include "platform/rudp/Statistics.hpp"
#include "platform/rudp/detail/ConnectRefusals.hpp"
#include "platform/rudp/detail/Peer.hpp"
#include "platform/rudp/detail/PeerHost.hpp"
#include "platform/rudp/detail/Socket.hpp"

namespace platform::rudp::detail {

using DecodeHook = std::function<std::any(std::span<const std::uint8_t> payload)>;

struct QueuedEvent {
    enum class Type : std::uint8_t { Connected, Disconnected, Receive, Refused, Error } type = Type::Error;
    NetPeer peer;
    DisconnectInfo info;
    ReceivedMessage message;
    std::size_t refusedBytes = 0;
    Address address;
    int socketError = 0;
};

class Host final : public std::enable_shared_from_this<Host>, private PeerHost {
public:
    explicit Host(NetManagerOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() = default;

    [[nodiscard]] bool Open(std::uint16_t port);
    void Close(bool sendDisconnects);
    [[nodiscard]] std::uint16_t LocalPort() const { return localPort; }
    [[nodiscard]] bool HasIpv6();

    struct ConnectOutcome {
        std::optional<NetPeer> peer;
        std::string error;
    };
    [[nodiscard]] ConnectOutcome Connect(const Address& address, std::string_view key);

    // Receive thread: waits up to waitMs for datagrams and processes all that are queued.
    void Receive(int waitMs);
    // Logic thread (or ManualUpdate): one tick with the time elapsed since the previous one.
    void Tick();

    std::deque<QueuedEvent> TakeEvents();
    void SetDecodeHook(DecodeHook hook);
    void SetPingInterval(std::chrono::milliseconds interval);
    [[nodiscard]] Statistics StatisticsSnapshot();
    [[nodiscard]] std::optional<NetPeer> FirstPeer();
    [[nodiscard]] std::size_t PeerCount();

    // NetPeer calls.
    [[nodiscard]] ConnectionState StateOf(const std::weak_ptr<Peer>& peer);
    [[nodiscard]] SendResult SendTo(const std::weak_ptr<Peer>& peer, Bytes data, DeliveryMethod method);
    void Disconnect(const std::weak_ptr<Peer>& peer);
    [[nodiscard]] int RttOf(const std::weak_ptr<Peer>& peer);
    [[nodiscard]] std::size_t MtuOf(const std::weak_ptr<Peer>& peer);

private:
    // PeerHost
    int SendDatagram(const Address& to, Bytes datagram) override;
    void PeerConnected(Peer& peer) override;
    void PeerDisconnected(Peer& peer, DisconnectInfo info) override;
    void MessageReceived(Peer& peer, Packet packet, std::size_t payloadOffset, DeliveryMethod method) override;
    void MessageRefused(Peer& peer, std::size_t leastBytes) override;
    Statistics& Stats() override { return stats; }
    const PeerSettings& Settings() const override { return settings; }
    std::int64_t UtcTicks() const override { return clock->UtcTicks(); }

    void Route(const Address& from, Bytes datagram, SteadyTime now);
    void OnConnectRequest(const Address& from, Bytes datagram, SteadyTime now);
    [[nodiscard]] bool HasRoomFor(const Address& from) const;
    void Refuse(const Address& from, const ConnectRequest& request, SteadyTime now);
    void OnUnknownSender(const Address& from, Bytes datagram, PacketProperty kind);
    void Publish(std::unique_lock<std::mutex>& stateLock);
    [[nodiscard]] NetPeer HandleOf(Peer& peer);
    [[nodiscard]] std::shared_ptr<Peer> Find(const Address& address) const;

    const NetManagerOptions options;
    std::shared_ptr<const Clock> clock;

    std::mutex stateMutex;
    PeerSettings settings;
    Statistics stats;
    UdpSocket socketV4;
    UdpSocket socketV6;
    std::uint16_t localPort = 0;
    bool open = false;
    std::unordered_map<Address, std::shared_ptr<Peer>, AddressHash> peers;
    ConnectRefusals refusals;
    int nextPeerId = 0;
    std::int64_t lastConnectId = 0;
    SteadyTime lastTick{};
    std::vector<QueuedEvent> pending;                        // made under stateMutex, published after
    std::array<std::uint8_t, MaxPacketSize> receiveBuffer{}; // receive thread only

    std::mutex publishMutex;
    DecodeHook decodeHook;
    std::atomic<std::uint64_t> decodeFailures{0};

    std::mutex eventMutex;
    std::deque<QueuedEvent> events;
};

} // namespace platform::rudp::detail
