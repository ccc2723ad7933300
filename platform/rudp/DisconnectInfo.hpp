#pragma once

#include <cstdint>
#include <vector>

namespace platform::rudp {

enum class DisconnectReason : std::uint8_t {
    ConnectionFailed = 0,
    Timeout = 1,
    HostUnreachable = 2,
    RemoteConnectionClose = 3,
    DisconnectPeerCalled = 4,
    ConnectionRejected = 5,
    InvalidProtocol = 6,
    UnknownHost = 7,
    // Ours, never on the wire: the remote's half-received messages passed the reassembly
    // bounds together, or one stalled. Their pieces were acknowledged, so dropping them would
    // lose messages for good; the connection ends instead.
    ReassemblyLimit = 8,
};

struct DisconnectInfo {
    DisconnectReason reason = DisconnectReason::ConnectionFailed;
    int socketErrorCode = 0;                  // errno of a send failure, else 0
    std::vector<std::uint8_t> additionalData; // bytes after the remote's Disconnect header
};

} // namespace platform::rudp
