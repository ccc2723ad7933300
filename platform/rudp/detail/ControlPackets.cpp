/*
 * Writes and parses the raw control packets at fixed byte offsets that a builder and its reader
 * share: byte 0 carries the kind and the connection-number bits, and the fields follow. Readers
 * check the size before they touch a field, and give nothing on a mismatch. A connect request is
 * read in two steps: ReadConnectRequest takes the header apart, then ReadConnectKey parses the
 * connectData it returned.
 */
#include "platform/rudp/detail/ControlPackets.hpp"

namespace platform::rudp::detail {

Packet BuildConnectRequest(std::uint8_t connectionNumber, std::int64_t connectId, std::string_view key) {
    const auto* keyBytes = reinterpret_cast<const std::uint8_t*>(key.data());
    // The header size passed here includes the 4-byte key count, so the key's bytes land right
    // behind the count written below.
    Packet packet = PacketWithHeader<ConnectRequestHeaderSize + 4>(Bytes(keyBytes, key.size()));
    packet[0] = HeaderByte(PacketProperty::ConnectRequest, connectionNumber);
    WriteI32(packet, 1, ProtocolId);
    WriteI64(packet, 5, connectId);
    WriteI32(packet, ConnectRequestHeaderSize, static_cast<std::int32_t>(key.size()));
    return packet;
}

std::optional<ConnectRequest> ReadConnectRequest(Bytes packet) {
    if (packet.size() < ConnectRequestHeaderSize || KindOf(packet[0]) != PacketProperty::ConnectRequest) {
        return std::nullopt;
    }
    return ConnectRequest{ReadI32(packet, 1), ReadI64(packet, 5), ConnectionNumberOf(packet[0]),
                          packet.subspan(ConnectRequestHeaderSize)};
}

std::optional<std::string> ReadConnectKey(Bytes connectData) {
    if (connectData.size() < 4) return std::nullopt;
    const std::int32_t count = ReadI32(connectData, 0);
    if (count <= 0) return std::string{};
    // count is positive here, so the cast cannot wrap. Subtracting 4 from the size, which the
    // first check keeps at 4 or more, avoids an addition to a count the sender chose.
    if (static_cast<std::size_t>(count) > connectData.size() - 4) return std::nullopt;
    const auto text = connectData.subspan(4, static_cast<std::size_t>(count));
    return std::string(text.begin(), text.end());
}

Packet BuildConnectAccept(std::int64_t connectId, std::uint8_t connectionNumber) {
    Packet packet(ConnectAcceptSize);
    // The accept's own connection-number bits stay 0; the number travels in byte 9.
    packet[0] = HeaderByte(PacketProperty::ConnectAccept, 0);
    WriteI64(packet, 1, connectId);
    packet[9] = connectionNumber;
    packet[10] = 0;
    return packet;
}

std::optional<ConnectAccept> ReadConnectAccept(Bytes packet) {
    if (packet.size() != ConnectAcceptSize || KindOf(packet[0]) != PacketProperty::ConnectAccept) {
        return std::nullopt;
    }
    if (packet[9] >= MaxConnectionNumber || packet[10] > 1) return std::nullopt;
    return ConnectAccept{ReadI64(packet, 1), packet[9], packet[10] == 1};
}

Packet BuildDisconnect(std::uint8_t connectionNumber, std::int64_t connectId, Bytes data, std::size_t mtu) {
    // The comparison is strict: at an mtu of 508, 498 data bytes go along (507 in all), while 499
    // are left out.
    const bool withData = DisconnectHeaderSize + data.size() < mtu;
    Packet packet = PacketWithHeader<DisconnectHeaderSize>(withData ? data : Bytes{});
    packet[0] = HeaderByte(PacketProperty::Disconnect, connectionNumber);
    WriteI64(packet, 1, connectId);
    return packet;
}

Packet BuildPing(std::uint8_t connectionNumber, std::uint16_t sequence) {
    Packet packet(PingSize);
    packet[0] = HeaderByte(PacketProperty::Ping, connectionNumber);
    WriteU16(packet, 1, sequence);
    return packet;
}

Packet BuildPong(std::uint8_t connectionNumber, std::uint16_t sequence, std::int64_t utcTicks) {
    Packet packet(PongSize);
    packet[0] = HeaderByte(PacketProperty::Pong, connectionNumber);
    WriteU16(packet, 1, sequence);
    WriteI64(packet, 3, utcTicks);
    return packet;
}

Packet BuildSingleByte(PacketProperty kind) { return Packet{HeaderByte(kind, 0)}; }

Packet BuildPeerNotFoundCheck(std::uint8_t step, std::int64_t connectId) {
    Packet packet(PeerNotFoundLongSize);
    packet[0] = HeaderByte(PacketProperty::PeerNotFound, 0);
    packet[1] = step;
    WriteI64(packet, 2, connectId);
    return packet;
}

std::optional<PeerNotFoundCheck> ReadPeerNotFoundCheck(Bytes packet) {
    // Size and step are checked but not the kind in byte 0, so the caller has to know the kind
    // already.
    if (packet.size() != PeerNotFoundLongSize || packet[1] > 1) return std::nullopt;
    return PeerNotFoundCheck{packet[1], ReadI64(packet, 2)};
}

Packet BuildMtuProbe(std::uint8_t connectionNumber, std::size_t mtu) {
    // Gives an empty packet, not a smaller probe, because ReadMtuProbe refuses sizes below
    // InitialMtu; callers must expect it.
    if (mtu < InitialMtu) return {};
    Packet packet(mtu, 0);
    packet[0] = HeaderByte(PacketProperty::MtuCheck, connectionNumber);
    WriteI32(packet, 1, static_cast<std::int32_t>(mtu));
    WriteI32(packet, mtu - 4, static_cast<std::int32_t>(mtu));
    return packet;
}

std::optional<std::size_t> ReadMtuProbe(Bytes packet) {
    if (packet.size() < InitialMtu || packet.size() > MaxPacketSize) return std::nullopt;
    const std::int32_t first = ReadI32(packet, 1);
    const std::int32_t last = ReadI32(packet, packet.size() - 4);
    // Both ends must state the size that arrived, so a cut or padded datagram fails: one of 1000
    // bytes needs 1000 at offset 1 and again at offset 996.
    if (first != last || first < 0 || static_cast<std::size_t>(first) != packet.size()) return std::nullopt;
    return packet.size();
}

} // namespace platform::rudp::detail
