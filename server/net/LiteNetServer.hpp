#pragma once

#include "platform/rudp/NetEvent.hpp"
#include "platform/rudp/NetManager.hpp"
#include "server/net/NetworkServer.hpp"
#include "server/net/NetworkServerOptions.hpp"
#include "server/net/ThrottledLog.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>

namespace server::net {

// What a LiteNetServer dropped or closed (the reliable-UDP layer counts its own, see
// Statistics(): refused connect requests and refused messages among them).
struct NetworkServerCounters {
    std::uint64_t framesDropped = 0;    // not a QuickLZ frame of a node tree
    std::uint64_t envelopesDropped = 0; // a tree that is no envelope (ServerEnvelope::Parse)
    std::uint64_t sendsFailed = 0;      // a reply or push that could not be encoded or queued
    std::uint64_t lateSignIns = 0;      // connections closed for not signing in in time
    std::uint64_t slowReaders = 0;      // connections closed for not reading what was sent
};

// NetworkServer over our reliable-UDP layer: listens on one port, accepts connections that
// present the key (within the connection bounds), decodes frames on the library's receive
// thread and hands them to the callbacks on the main loop thread inside Update. Logs one line
// per connection and per disconnection (client id and address; never a key or a body), and
// what a client does wrong: undecodable frames and refused messages at most once per
// SummaryInterval each (the rest summed up), refused connect requests as one summary per
// SummaryInterval.
class LiteNetServer final : public NetworkServer, private platform::rudp::EventListener {
public:
    static constexpr std::chrono::seconds SummaryInterval{10};

    // Binds and starts listening. Throws std::invalid_argument for a bind address that is no
    // IPv4 literal, std::runtime_error when the port cannot be bound.
    explicit LiteNetServer(NetworkServerOptions options);
    ~LiteNetServer() override;

    [[nodiscard]] std::uint16_t Port() const override { return port_; }
    // Delivers what arrived, then closes the connections past their sign-in deadline and
    // writes the log summaries that are due.
    void Update() override;
    void Dispose() override;

    void PushToClientsInWorld(std::span<const ClientId> clients, std::string_view route, const Kestrum::NodeRef& data,
                              platform::rudp::DeliveryMethod mode) override;
    void PushToPeer(const ClientId& client, std::span<const std::uint8_t> frame,
                    platform::rudp::DeliveryMethod mode) override;
    void PushToClient(const ClientId& client, std::string_view route, const Kestrum::NodeRef& data,
                      platform::rudp::DeliveryMethod mode) override;
    void ResponseToClient(const ClientId& client, std::int32_t msgId, std::string_view route,
                          const Kestrum::NodeRef& data) override;
    void ClientSignedIn(const ClientId& client) override;
    void RemoveClient(const ClientId& client) override;
    void RemoveAllPeers() override;

    [[nodiscard]] std::size_t ClientCount() const { return clients_.size(); }
    [[nodiscard]] const NetworkServerCounters& Counters() const { return counters_; }
    [[nodiscard]] platform::rudp::Statistics Statistics() const { return manager_->GetStatistics(); }

private:
    struct Client {
        platform::rudp::NetPeer peer;
        bool closing = false;  // removed by the server: its late frames are dropped
        bool signedIn = false; // no longer held to the sign-in deadline
    };

    void OnPeerConnected(const platform::rudp::NetPeer& peer) override;
    void OnPeerDisconnected(const platform::rudp::NetPeer& peer, const platform::rudp::DisconnectInfo& info) override;
    void OnNetworkReceive(const platform::rudp::NetPeer& peer, platform::rudp::ReceivedMessage& message) override;
    void OnMessageRefused(const platform::rudp::NetPeer& peer, std::size_t leastBytes) override;

    [[nodiscard]] const ClientId* ClientOf(const platform::rudp::NetPeer& peer) const;
    void Deliver(const ClientId& client, const Kestrum::NodeRef& frame);
    void Send(const ClientId& client, const Kestrum::NodeRef& envelope, platform::rudp::DeliveryMethod mode);
    void CloseLateSignIns(platform::rudp::SteadyTime now);
    void SummarizeRefusedConnections(platform::rudp::SteadyTime now);
    void Log(const std::string& line) const;

    NetworkServerOptions options_;
    std::shared_ptr<const platform::rudp::Clock> clock_;
    std::unique_ptr<platform::rudp::NetManager> manager_;
    std::uint16_t port_ = 0;
    std::unordered_map<ClientId, Client> clients_;
    std::unordered_map<int, ClientId> clientOfPeer_;
    // Connections in the order they were made, each with its time: the oldest anonymous one
    // is always at the front, or behind entries that signed in or went (skipped on the way).
    std::deque<std::pair<ClientId, platform::rudp::SteadyTime>> awaitingSignIn_;
    ThrottledLog framesLog_;
    ThrottledLog refusedMessagesLog_;
    platform::rudp::SteadyTime nextConnectSummary_;
    std::uint64_t summarizedWrongKey_ = 0;
    std::uint64_t summarizedNoRoom_ = 0;
    NetworkServerCounters counters_;
    bool disposed_ = false;
};

} // namespace server::net
