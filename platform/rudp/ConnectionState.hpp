#pragma once

#include <cstdint>

namespace platform::rudp {

// Peer states as flags; the numbers of Outcoming (4) and Connected (8) are fixed by the API.
enum class ConnectionState : std::uint8_t {
    Incoming = 2,
    Outcoming = 4,
    Connected = 8,
    ShutdownRequested = 16,
    Disconnected = 32,
};

} // namespace platform::rudp
