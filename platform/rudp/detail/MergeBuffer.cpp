/*
 * Collects small outgoing packets into one datagram. Queue stamps a packet, then sends a big one
 * at once or appends a small one, flushing first when it would not fit; a Flush must follow the
 * last Queue.
 */
#include "platform/rudp/detail/MergeBuffer.hpp"

namespace platform::rudp::detail {

namespace {
constexpr std::size_t EntryLengthSize = 2;
// The peer's rule: a packet whose entry (1 + P + 2) plus 20 reaches the MTU is sent alone.
constexpr std::size_t AloneMargin = 1 + EntryLengthSize + 20;
} // namespace

MergeBuffer::MergeBuffer(DatagramSink& datagramSink) : sink(datagramSink) { buffer.reserve(MaxPacketSize); }

void MergeBuffer::Queue(MutableBytes packet) {
    StampConnectionNumber(packet, connectionNumber);
    // With an mtu of 1000, 977 bytes go alone and 976 are merged. A lone packet overtakes those
    // already buffered.
    if (packet.size() + AloneMargin >= mtu) {
        (void)sink.SendDatagram(packet);
        return;
    }
    if (buffer.size() + EntryLengthSize + packet.size() > mtu) Flush();
    if (buffer.empty()) buffer.push_back(HeaderByte(PacketProperty::Merged, connectionNumber));
    buffer.push_back(static_cast<std::uint8_t>(packet.size()));
    buffer.push_back(static_cast<std::uint8_t>(packet.size() >> 8));
    buffer.insert(buffer.end(), packet.begin(), packet.end());
    ++entries;
}

void MergeBuffer::Flush() {
    // A single entry goes out without its 3 bytes of framing.
    if (entries == 1) {
        (void)sink.SendDatagram(Bytes(buffer).subspan(1 + EntryLengthSize));
    } else if (entries > 1) {
        (void)sink.SendDatagram(buffer);
    }
    buffer.clear();
    entries = 0;
}

} // namespace platform::rudp::detail
