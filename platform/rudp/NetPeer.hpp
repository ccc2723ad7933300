#pragma once
// A weak handle to one connection of a NetManager. Copyable; every call is safe from any
// thread and after the connection or the manager is gone (it then reads as Disconnected and
// sends nothing).

#include <cstdint>
#include <memory>
#include <span>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/ConnectionState.hpp"
#include "platform/rudp/DeliveryMethod.hpp"

namespace platform::rudp {

namespace detail {
class Host;
class Peer;
} // namespace detail

class NetPeer {
public:
    NetPeer() = default;

    [[nodiscard]] ConnectionState State() const;
    // Queues a copy of data; it leaves on the next logic tick, except that a client-only
    // manager sends a reliable message at once, from this thread, when the window has room
    // (NetManagerOptions::acceptConnections). Reliable methods split messages bigger than one
    // datagram; the others refuse them (TooBig). Reliable bytes queued or not yet acknowledged
    // are bounded by NetManagerOptions::maxQueuedBytes (QueueFull past it); with no bound, a
    // caller that sends faster than the link carries grows the queue.
    [[nodiscard]] SendResult Send(std::span<const std::uint8_t> data, DeliveryMethod method) const;
    // Closes with DisconnectPeerCalled: a disconnect event now, Disconnect packets to the remote
    // every 300 ms until it answers or 5 s pass.
    void Disconnect() const;

    [[nodiscard]] int Id() const { return id; } // unique in its manager; -1 for an empty handle
    [[nodiscard]] const Address& RemoteAddress() const { return address; }
    [[nodiscard]] int AverageRttMs() const; // 0 before a sample
    [[nodiscard]] std::size_t Mtu() const;  // largest datagram we send to it

    [[nodiscard]] bool IsValid() const { return id >= 0; }
    friend bool operator==(const NetPeer& a, const NetPeer& b) {
        return a.id == b.id && a.host.lock() == b.host.lock();
    }

private:
    friend class detail::Host;
    NetPeer(std::weak_ptr<detail::Host> owner, std::weak_ptr<detail::Peer> connection, int peerId, Address remote);

    std::weak_ptr<detail::Host> host;
    std::weak_ptr<detail::Peer> peer;
    int id = -1;
    Address address;
};

} // namespace platform::rudp
