#pragma once
// Settings of a NetManager, fixed at construction unless a setter of NetManager says otherwise.
// Defaults are the server library's, which the game server relies on.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/rudp/Clock.hpp"

namespace platform::rudp {

struct NetManagerOptions {
    // Time source of every timer; SystemClock when empty.
    std::shared_ptr<const Clock> clock;
    // No logic thread: the owner drives time by calling NetManager::ManualUpdate (tests).
    bool manualUpdate = false;

    // Listener role: accept ConnectRequests whose key equals connectionKey (ordinal compare),
    // refuse the others. A client-only manager ignores requests.
    // The roles also send differently. A client-only manager sends a reliable message at once
    // when its window has room, so a request does not wait for the tick; a listener keeps
    // every send for the tick, where merging packs the pushes to its many peers into fewer
    // datagrams. Acks and resends go out on the tick in both.
    bool acceptConnections = false;
    std::string connectionKey;
    std::size_t maxPeers = 64; // every peer in the table, also closing ones
    // Listener role: connected peers at once, in all and from one IP address (any port); 0 is
    // no bound. A request over either is refused as a wrong key is: no peer is made, and the
    // Disconnect answering it goes out at most once a second per address.
    std::size_t maxConnections = 0;
    std::size_t maxConnectionsPerAddress = 0;

    // Local addresses Start binds (same port for both). IPv6 is skipped when unavailable.
    std::string bindAddressV4 = "0.0.0.0";
    std::string bindAddressV6 = "::";
    bool ipv6 = true;

    std::chrono::milliseconds updateTime{15}; // the logic tick; below 1 ms reads as 1 ms
    std::chrono::milliseconds pingInterval{1000};
    std::chrono::milliseconds disconnectTimeout{5000};
    std::chrono::milliseconds reconnectDelay{500};
    int maxConnectAttempts = 10;
    bool mtuDiscovery = true;

    // Reassembly bounds per peer, see FragmentLimits: a message that alone passes the bytes is
    // refused (EventListener::OnMessageRefused); a peer whose half-received messages pass them
    // together, or stall, is closed (DisconnectReason::ReassemblyLimit).
    std::size_t maxReassemblies = 128;
    std::size_t maxReassemblyBytes = 8 * 1024 * 1024;
    std::chrono::milliseconds reassemblyExpiry{10000};

    // Per peer: bytes of reliable messages queued or sent and not yet acknowledged; a send that
    // would pass it is refused with SendResult::QueueFull. 0 is no bound.
    std::size_t maxQueuedBytes = 0;
};

} // namespace platform::rudp
