#pragma once
// Shared helpers of the rudp tests: a recording listener, a raw UDP endpoint that plays a
// scripted remote, and bounded waits.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rudp/NetManager.hpp"
#include "platform/rudp/detail/Socket.hpp"

namespace rudptest {

using namespace platform::rudp;
using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] Bytes Hex(const std::string& text); // "01 0A ff" -> bytes
[[nodiscard]] std::string ToHex(std::span<const std::uint8_t> bytes);

// Keeps every event PollEvents hands it (on the test thread).
class RecordingListener : public EventListener {
public:
    void OnPeerConnected(const NetPeer& peer) override { connected.push_back(peer); }
    void OnPeerDisconnected(const NetPeer& peer, const DisconnectInfo& info) override {
        disconnected.push_back({peer, info});
    }
    void OnNetworkReceive(const NetPeer& peer, ReceivedMessage& message) override {
        received.push_back({peer, std::move(message)});
    }
    void OnMessageRefused(const NetPeer& /*peer*/, std::size_t leastBytes) override { refused.push_back(leastBytes); }

    struct Disconnect {
        NetPeer peer;
        DisconnectInfo info;
    };
    struct Receive {
        NetPeer peer;
        ReceivedMessage message;
    };
    std::vector<NetPeer> connected;
    std::vector<Disconnect> disconnected;
    std::vector<Receive> received;
    std::vector<std::size_t> refused;
};

// Polls the managers until done() or the time is up (real time). True when done.
bool PollUntil(const std::vector<NetManager*>& managers, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

[[nodiscard]] inline Address Loopback(std::uint16_t port) { return Address::V4({127, 0, 0, 1}, port); }

// A bare UDP socket (on 127.0.0.1 unless told another local address) that plays the remote
// end by hand.
class RawEndpoint {
public:
    explicit RawEndpoint(const Address& local = Loopback(0));
    [[nodiscard]] Address LocalAddress() const;
    void SendTo(const Address& to, const Bytes& datagram) const;
    // The next datagram within the wait, with its sender.
    [[nodiscard]] std::optional<Bytes> Receive(std::chrono::milliseconds wait, Address* from = nullptr) const;
    // Everything that arrives within the wait.
    [[nodiscard]] std::vector<Bytes> Drain(std::chrono::milliseconds wait) const;

private:
    detail::UdpSocket socket;
    Address local;
};

} // namespace rudptest
