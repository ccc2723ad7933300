#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

std::optional<PacketProperty> ValidateHeader(Bytes packet) {
    if (packet.empty()) return std::nullopt;
    const std::uint8_t kind = packet[0] & KindMask;
    if (kind > LastPacketProperty) return std::nullopt;
    const std::size_t header = HeaderSizes[kind];
    if (packet.size() < header) return std::nullopt;
    if (IsFragmented(packet[0]) && packet.size() < header + FragmentHeaderSize) return std::nullopt;
    return static_cast<PacketProperty>(kind);
}

} // namespace platform::rudp::detail
