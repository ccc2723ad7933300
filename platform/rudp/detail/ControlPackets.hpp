#pragma once
// Builders and readers of the packets that are sent raw (never merged): connect request and
// accept, disconnect, shutdown ok, ping, pong, peer-not-found, invalid protocol, MTU probes.
// Readers check every length; they return nothing for a packet that does not fit its layout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

using Packet = std::vector<std::uint8_t>;

struct ConnectRequest {
    std::int32_t protocolId = 0;
    std::int64_t connectId = 0;
    std::uint8_t connectionNumber = 0; // the client's proposal, from the header bits
    Bytes connectData;                 // view into the datagram
};

struct ConnectAccept {
    std::int64_t connectId = 0;
    std::uint8_t connectionNumber = 0;
    bool reusedPeer = false;
};

struct PeerNotFoundCheck {
    std::uint8_t step = 0;
    std::int64_t connectId = 0;
};

// The key travels as an i32 byte count and that many UTF-8 bytes.
[[nodiscard]] Packet BuildConnectRequest(std::uint8_t connectionNumber, std::int64_t connectId, std::string_view key);
[[nodiscard]] std::optional<ConnectRequest> ReadConnectRequest(Bytes packet);
// The first string of connect data; a count <= 0 reads as empty, a count past the end fails.
[[nodiscard]] std::optional<std::string> ReadConnectKey(Bytes connectData);

[[nodiscard]] Packet BuildConnectAccept(std::int64_t connectId, std::uint8_t connectionNumber);
// Refuses a size other than 11, a number of 4 or more and a flag above 1.
[[nodiscard]] std::optional<ConnectAccept> ReadConnectAccept(Bytes packet);

// Data that would fill the MTU is left out (the packet is then 9 bytes).
[[nodiscard]] Packet BuildDisconnect(std::uint8_t connectionNumber, std::int64_t connectId, Bytes data,
                                     std::size_t mtu);

[[nodiscard]] Packet BuildPing(std::uint8_t connectionNumber, std::uint16_t sequence);
[[nodiscard]] Packet BuildPong(std::uint8_t connectionNumber, std::uint16_t sequence, std::int64_t utcTicks);

[[nodiscard]] Packet BuildSingleByte(PacketProperty kind); // ShutdownOk, InvalidProtocol, ...
[[nodiscard]] Packet BuildPeerNotFoundCheck(std::uint8_t step, std::int64_t connectId);
// The 10-byte form only; the 1-byte form carries nothing to read.
[[nodiscard]] std::optional<PeerNotFoundCheck> ReadPeerNotFoundCheck(Bytes packet);

// A probe is exactly mtu bytes: kind, mtu as i32, zeros, mtu as i32 again.
[[nodiscard]] Packet BuildMtuProbe(std::uint8_t connectionNumber, std::size_t mtu);
// The probed MTU when the datagram is a well-formed probe (>= 508, both copies equal the
// size, <= 1432).
[[nodiscard]] std::optional<std::size_t> ReadMtuProbe(Bytes packet);

} // namespace platform::rudp::detail
