#pragma once
// What a peer needs from its manager: sending, reporting and the shared settings. All calls
// happen with the manager's state lock held.

#include <cstdint>
#include <vector>

#include "platform/rudp/Address.hpp"
#include "platform/rudp/Clock.hpp"
#include "platform/rudp/DeliveryMethod.hpp"
#include "platform/rudp/DisconnectInfo.hpp"
#include "platform/rudp/Statistics.hpp"
#include "platform/rudp/detail/Fragments.hpp"
#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

class Peer;

struct PeerSettings {
    Duration pingInterval = std::chrono::milliseconds(1000);
    Duration disconnectTimeout = std::chrono::milliseconds(5000);
    Duration reconnectDelay = std::chrono::milliseconds(500);
    int maxConnectAttempts = 10;
    Duration shutdownResend = std::chrono::milliseconds(300);
    Duration shutdownTimeout = std::chrono::milliseconds(5000);
    bool mtuDiscovery = true;
    FragmentLimits fragmentLimits;
    // A reliable message leaves from Send when its window has room, not on the next tick.
    bool sendReliableAtOnce = false;
};

class PeerHost {
public:
    // 0, or the errno; refuses (and counts) anything over 1432 bytes.
    virtual int SendDatagram(const Address& to, Bytes datagram) = 0;
    virtual void PeerConnected(Peer& peer) = 0;
    virtual void PeerDisconnected(Peer& peer, DisconnectInfo info) = 0;
    virtual void MessageReceived(Peer& peer, Packet packet, std::size_t payloadOffset, DeliveryMethod method) = 0;
    // A message over the reassembly bytes was refused whole (FragmentAssembler::Outcome::Refused).
    virtual void MessageRefused(Peer& peer, std::size_t leastBytes) = 0;
    [[nodiscard]] virtual Statistics& Stats() = 0;
    [[nodiscard]] virtual const PeerSettings& Settings() const = 0;
    [[nodiscard]] virtual std::int64_t UtcTicks() const = 0;

protected:
    ~PeerHost() = default;
};

} // namespace platform::rudp::detail
