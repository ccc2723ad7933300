#pragma once
// Protocol 9 wire basics: packet kinds, header sizes, sequence arithmetic and little-endian
// field access. Every read helper here assumes the caller has checked the length first.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::rudp::detail {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

enum class PacketProperty : std::uint8_t {
    Unreliable = 0,
    Channeled = 1,
    Ack = 2,
    Ping = 3,
    Pong = 4,
    ConnectRequest = 5,
    ConnectAccept = 6,
    Disconnect = 7,
    UnconnectedMessage = 8,
    NatIntroductionRequest = 9,
    NatIntroduction = 10,
    NatPunchMessage = 11,
    MtuCheck = 12,
    MtuOk = 13,
    Broadcast = 14,
    Merged = 15,
    ShutdownOk = 16,
    PeerNotFound = 17,
    InvalidProtocol = 18,
};

inline constexpr std::uint8_t LastPacketProperty = 18;
inline constexpr std::int32_t ProtocolId = 9;

inline constexpr std::uint8_t KindMask = 0x1F;
inline constexpr std::uint8_t ConnectionNumberMask = 0x60;
inline constexpr int ConnectionNumberShift = 5;
inline constexpr std::uint8_t FragmentedFlag = 0x80;
inline constexpr std::uint8_t MaxConnectionNumber = 4;

inline constexpr int MaxSequence = 32768;
inline constexpr int HalfMaxSequence = 16384;
inline constexpr int WindowSize = 64;

// Both ends use one channel, so channel ids are 0..3, one per channelled delivery method.
inline constexpr std::uint8_t ChannelIdCount = 4;

inline constexpr std::size_t MaxPacketSize = 1432;
inline constexpr std::array<std::size_t, 6> PossibleMtu{508, 1164, 1392, 1404, 1424, 1432};
inline constexpr std::size_t InitialMtu = PossibleMtu[0];

inline constexpr std::size_t ChanneledHeaderSize = 4;
inline constexpr std::size_t FragmentHeaderSize = 6;
inline constexpr std::size_t FragmentedHeaderSize = ChanneledHeaderSize + FragmentHeaderSize;
// The peer sizes the ack bit field as (W-1)/8 + 2 bytes: one spare zero byte at the end.
inline constexpr std::size_t ReliableAckSize = ChanneledHeaderSize + (WindowSize - 1) / 8 + 2;
inline constexpr std::size_t SequencedAckSize = 4;
inline constexpr std::size_t PingSize = 3;
inline constexpr std::size_t PongSize = 11;
inline constexpr std::size_t ConnectRequestHeaderSize = 13;
inline constexpr std::size_t ConnectAcceptSize = 11;
inline constexpr std::size_t DisconnectHeaderSize = 9;
inline constexpr std::size_t PeerNotFoundLongSize = 10;

// Fixed header size of each kind, indexed by kind.
inline constexpr std::array<std::size_t, LastPacketProperty + 1> HeaderSizes{1,
                                                                             ChanneledHeaderSize,
                                                                             4,
                                                                             PingSize,
                                                                             PongSize,
                                                                             ConnectRequestHeaderSize,
                                                                             ConnectAcceptSize,
                                                                             DisconnectHeaderSize,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1,
                                                                             1};

// ((a - b + Max + Half) mod Max) - Half: the signed distance from b to a, in [-16384, 16383].
// Also right for the u16 ping sequence, since 65536 is a multiple of 32768.
[[nodiscard]] constexpr int RelativeSequence(int a, int b) {
    return (((a - b) % MaxSequence + MaxSequence + HalfMaxSequence) % MaxSequence) - HalfMaxSequence;
}

[[nodiscard]] constexpr std::uint16_t NextSequence(std::uint16_t sequence) {
    return static_cast<std::uint16_t>((sequence + 1) % MaxSequence);
}

[[nodiscard]] constexpr std::uint8_t HeaderByte(PacketProperty kind, std::uint8_t connectionNumber,
                                                bool fragmented = false) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(kind) | (connectionNumber << ConnectionNumberShift) |
                                     (fragmented ? FragmentedFlag : 0));
}

[[nodiscard]] constexpr PacketProperty KindOf(std::uint8_t headerByte) {
    return static_cast<PacketProperty>(headerByte & KindMask);
}

[[nodiscard]] constexpr std::uint8_t ConnectionNumberOf(std::uint8_t headerByte) {
    return static_cast<std::uint8_t>((headerByte & ConnectionNumberMask) >> ConnectionNumberShift);
}

[[nodiscard]] constexpr bool IsFragmented(std::uint8_t headerByte) { return (headerByte & FragmentedFlag) != 0; }

// Replaces the connection-number bits, keeping kind and fragment flag.
inline void StampConnectionNumber(MutableBytes packet, std::uint8_t connectionNumber) {
    packet[0] =
        static_cast<std::uint8_t>((packet[0] & ~ConnectionNumberMask) | (connectionNumber << ConnectionNumberShift));
}

[[nodiscard]] inline std::uint16_t ReadU16(Bytes data, std::size_t offset) {
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

[[nodiscard]] inline std::uint32_t ReadU32(Bytes data, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(data[offset + i]) << (8 * i);
    return value;
}

[[nodiscard]] inline std::int32_t ReadI32(Bytes data, std::size_t offset) {
    return static_cast<std::int32_t>(ReadU32(data, offset));
}

[[nodiscard]] inline std::int64_t ReadI64(Bytes data, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(data[offset + i]) << (8 * i);
    return static_cast<std::int64_t>(value);
}

[[nodiscard]] inline std::uint64_t ReadU64(Bytes data, std::size_t offset) {
    return static_cast<std::uint64_t>(ReadI64(data, offset));
}

inline void WriteU16(MutableBytes data, std::size_t offset, std::uint16_t value) {
    data[offset] = static_cast<std::uint8_t>(value);
    data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void WriteU64(MutableBytes data, std::size_t offset, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        data[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void WriteI64(MutableBytes data, std::size_t offset, std::int64_t value) {
    WriteU64(data, offset, static_cast<std::uint64_t>(value));
}

inline void WriteI32(MutableBytes data, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        data[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// A packet of a zeroed fixed-size header followed by a copy of payload.
template <std::size_t HeaderSize>
[[nodiscard]] std::vector<std::uint8_t> PacketWithHeader(Bytes payload = {}) {
    std::vector<std::uint8_t> packet(HeaderSize + payload.size(), 0);
    std::copy(payload.begin(), payload.end(), packet.begin() + HeaderSize);
    return packet;
}

// The first-byte checks every datagram (and every merged entry) must pass; the kind when it
// passes. Kinds above the last defined one are refused here (the peer's bound is one too high).
[[nodiscard]] std::optional<PacketProperty> ValidateHeader(Bytes packet);

} // namespace platform::rudp::detail
