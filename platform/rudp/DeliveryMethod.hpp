#pragma once
// How a message travels. The numbers are the API's; they never appear on the wire (each
// channelled method has its own channel id, see ChannelIdOf).

#include <cstdint>
#include <optional>

namespace platform::rudp {

enum class DeliveryMethod : std::uint8_t {
    Unreliable = 0,
    ReliableUnordered = 1,
    Sequenced = 2,
    ReliableOrdered = 3,
    ReliableSequenced = 4,
};

// Channel id on the wire with one channel: ReliableUnordered 0, Sequenced 1, ReliableOrdered 2,
// ReliableSequenced 3. Unreliable has none (it travels as its own packet kind).
[[nodiscard]] constexpr std::optional<std::uint8_t> ChannelIdOf(DeliveryMethod method) {
    switch (method) {
    case DeliveryMethod::ReliableUnordered:
        return 0;
    case DeliveryMethod::Sequenced:
        return 1;
    case DeliveryMethod::ReliableOrdered:
        return 2;
    case DeliveryMethod::ReliableSequenced:
        return 3;
    case DeliveryMethod::Unreliable:
        break;
    }
    return std::nullopt;
}

// The method a channel id stands for; callers pass ids already checked to be 0..3.
[[nodiscard]] constexpr DeliveryMethod DeliveryMethodOfChannel(std::uint8_t channelId) {
    switch (channelId) {
    case 1:
        return DeliveryMethod::Sequenced;
    case 2:
        return DeliveryMethod::ReliableOrdered;
    case 3:
        return DeliveryMethod::ReliableSequenced;
    default:
        return DeliveryMethod::ReliableUnordered;
    }
}

// Result of queueing a message on a peer.
enum class SendResult : std::uint8_t {
    Queued,
    NotConnected, // the peer is gone, disconnected or shutting down
    TooBig,       // over the method's limit (one datagram for unfragmented methods, 65535 parts)
    InvalidMethod,
    QueueFull, // reliable: the peer's queued bytes would pass NetManagerOptions::maxQueuedBytes
};

} // namespace platform::rudp
