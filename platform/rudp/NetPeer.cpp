/*
 * Passes every handle call on to the manager's host, locking the weak pointer for the length of
 * the call so the host cannot be destroyed halfway through it.
 */
#include "platform/rudp/NetPeer.hpp"

#include "platform/rudp/detail/Host.hpp"

namespace platform::rudp {

NetPeer::NetPeer(std::weak_ptr<detail::Host> owner, std::weak_ptr<detail::Peer> connection, int peerId, Address remote)
    : host(std::move(owner)), peer(std::move(connection)), id(peerId), address(remote) {}

ConnectionState NetPeer::State() const {
    const auto owner = host.lock();
    return owner ? owner->StateOf(peer) : ConnectionState::Disconnected;
}

SendResult NetPeer::Send(std::span<const std::uint8_t> data, DeliveryMethod method) const {
    const auto owner = host.lock();
    return owner ? owner->SendTo(peer, data, method) : SendResult::NotConnected;
}

void NetPeer::Disconnect() const {
    if (const auto owner = host.lock()) owner->Disconnect(peer);
}

int NetPeer::AverageRttMs() const {
    const auto owner = host.lock();
    return owner ? owner->RttOf(peer) : 0;
}

std::size_t NetPeer::Mtu() const {
    const auto owner = host.lock();
    // InitialMtu rather than 0 once the host is gone, so a caller that subtracts header sizes from
    // the result does not wrap below zero.
    return owner ? owner->MtuOf(peer) : detail::InitialMtu;
}

} // namespace platform::rudp
