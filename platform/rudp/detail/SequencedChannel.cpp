#include "platform/rudp/detail/SequencedChannel.hpp"

namespace platform::rudp::detail {

namespace {
constexpr std::size_t SequenceOffset = 1;
constexpr std::size_t ChannelOffset = 3;
} // namespace

SequencedChannel::SequencedChannel(std::uint8_t id, bool isReliable) : channelId(id), reliable(isReliable) {}

void SequencedChannel::Enqueue(Packet packet) { queue.push_back(std::move(packet)); }

void SequencedChannel::ProcessPacket(Packet packet, std::vector<Packet>& delivered, Statistics& stats) {
    const int sequence = ReadU16(packet, SequenceOffset);
    if (sequence >= MaxSequence) {
        ++stats.droppedOutOfWindow;
        return;
    }
    // Acked even when dropped as old, so the sender stops repeating.
    if (reliable) ackDue = true;
    if (RelativeSequence(sequence, lastReceived) <= 0) {
        ++stats.droppedDuplicate;
        return;
    }
    lastReceived = static_cast<std::uint16_t>(sequence);
    delivered.push_back(std::move(packet));
}

void SequencedChannel::ProcessAck(Bytes ack, Statistics& stats) {
    if (!reliable) {
        ++stats.droppedBadChannel;
        return;
    }
    if (unacked && ReadU16(ack, SequenceOffset) == ReadU16(*unacked, SequenceOffset)) unacked.reset();
}

void SequencedChannel::Flush(PacketQueue& out, Statistics& stats) {
    if (ackDue) {
        Packet ack(SequencedAckSize);
        ack[0] = HeaderByte(PacketProperty::Ack, 0);
        WriteU16(ack, SequenceOffset, lastReceived);
        ack[ChannelOffset] = channelId;
        out.Queue(ack);
        ackDue = false;
    }
    if (queue.empty()) {
        if (unacked) {
            ++stats.resends;
            out.Queue(*unacked);
        }
        return;
    }
    while (!queue.empty()) {
        Packet packet = std::move(queue.front());
        queue.pop_front();
        localSequence = NextSequence(localSequence);
        WriteU16(packet, SequenceOffset, localSequence);
        packet[ChannelOffset] = channelId;
        out.Queue(packet);
        if (reliable) unacked = std::move(packet);
    }
}

} // namespace platform::rudp::detail
