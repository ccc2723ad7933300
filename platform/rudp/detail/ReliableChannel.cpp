/*
 * Runs both directions of one reliable channel over 64-slot rings indexed by sequence. Outgoing
 * packets wait in the queue, get a sequence and slot in AdmitQueued, and stay there until
 * ProcessAck clears them. Incoming packets pass ProcessPacket, which updates the ack bits and
 * releases what may be delivered. Flush ties the two together by sending the ack, first sends and
 * due resends.
 */
#include "platform/rudp/detail/ReliableChannel.hpp"

namespace platform::rudp::detail {

namespace {
constexpr std::size_t SequenceOffset = 1;
constexpr std::size_t ChannelOffset = 3;
constexpr std::size_t AckBitsOffset = 4;

// Sequences 64 apart share a slot and a bit (6 and 70 both use 6), so every use must first know
// that the sequence lies in the current window.
std::size_t Slot(int sequence) { return static_cast<std::size_t>(sequence % WindowSize); }
std::uint64_t Bit(int sequence) { return std::uint64_t{1} << Slot(sequence); }
} // namespace

ReliableChannel::ReliableChannel(std::uint8_t id, bool isOrdered) : channelId(id), ordered(isOrdered) {}

void ReliableChannel::Enqueue(Packet packet) {
    queuedBytes += packet.size();
    queue.push_back(std::move(packet));
}

bool ReliableChannel::Idle() const { return queue.empty() && localWindowStart == localSequence; }

void ReliableChannel::ProcessPacket(Packet packet, std::vector<Packet>& delivered, Statistics& stats) {
    const int sequence = ReadU16(packet, SequenceOffset);
    if (sequence >= MaxSequence) {
        ++stats.droppedOutOfWindow;
        return;
    }
    const int fromAckStart = RelativeSequence(sequence, ackWindowStart);
    const int fromExpected = RelativeSequence(sequence, remoteSequence);
    // The ack start lags behind the newest packet, so a valid sequence may lie up to a window past
    // the ack window's end; anything older or further is dropped without an ack.
    if (fromExpected > WindowSize || fromAckStart < 0 || fromAckStart >= 2 * WindowSize) {
        ++stats.droppedOutOfWindow;
        return;
    }
    // The window must move before the bit test below, or the bit of the sequence 64 earlier would
    // make a new packet look like a duplicate.
    if (fromAckStart >= WindowSize) MoveAckWindow(fromAckStart);

    // Acking duplicates too repairs acks that were lost on the way back.
    ackDue = true;
    if ((ackBits & Bit(sequence)) != 0 || fromExpected < 0) {
        ++stats.droppedDuplicate;
        return;
    }
    ackBits |= Bit(sequence);

    if (fromExpected == 0) {
        DeliverInOrder(std::move(packet), delivered);
    } else if (ordered) {
        // The bit set above tells the sender to stop resending, so this held packet must survive
        // until the gap fills.
        held[Slot(sequence)] = std::move(packet);
    } else {
        // With 5 expected, 7 is delivered now and only marked; once 5 and 6 arrive, the expected
        // sequence steps over 7 to 8.
        earlyReceived[Slot(sequence)] = true;
        delivered.push_back(std::move(packet));
    }
}

void ReliableChannel::DeliverInOrder(Packet packet, std::vector<Packet>& delivered) {
    delivered.push_back(std::move(packet));
    remoteSequence = NextSequence(remoteSequence);
    if (ordered) {
        auto* next = &held[Slot(remoteSequence)];
        // Comparing the stored sequence ensures the slot holds exactly the next packet before it
        // is released.
        while (next->has_value() && ReadU16(**next, SequenceOffset) == remoteSequence) {
            delivered.push_back(std::move(**next));
            next->reset();
            remoteSequence = NextSequence(remoteSequence);
            next = &held[Slot(remoteSequence)];
        }
    } else {
        while (earlyReceived[Slot(remoteSequence)]) {
            earlyReceived[Slot(remoteSequence)] = false;
            remoteSequence = NextSequence(remoteSequence);
        }
    }
}

// The ack window start only ever moves to "highest accepted - 63", never to the next expected
// sequence: that keeps it at or before the sender's oldest unacked packet, which is the only
// start the sender accepts.
void ReliableChannel::MoveAckWindow(int distance) {
    // From start 0, accepting 70 gives 0 + 70 - 63 = 7: bits 0 to 6 are cleared and the window
    // covers 7 to 70.
    const int newStart = (ackWindowStart + distance - (WindowSize - 1)) % MaxSequence;
    for (int s = ackWindowStart; s != newStart; s = NextSequence(static_cast<std::uint16_t>(s))) {
        ackBits &= ~Bit(s);
    }
    ackWindowStart = static_cast<std::uint16_t>(newStart);
}

void ReliableChannel::ProcessAck(Bytes ack, Statistics& stats) {
    if (ack.size() != ReliableAckSize) {
        ++stats.droppedMalformed;
        return;
    }
    const int start = ReadU16(ack, SequenceOffset);
    const int behind = RelativeSequence(localWindowStart, start);
    if (start >= MaxSequence || behind < 0) {
        // A start ahead of our oldest unacked packet: the receiver broke the window rule.
        ++stats.acksIgnored;
        return;
    }
    // A window wholly behind ours is a late repeat (a duplicate re-acked after we moved on):
    // it tells nothing new.
    if (behind >= WindowSize) return;
    const std::uint64_t bits = ReadU64(ack, AckBitsOffset);
    for (int p = localWindowStart; p != localSequence; p = NextSequence(static_cast<std::uint16_t>(p))) {
        // Past the receiver's window a bit speaks for an older sequence: with start 10, the bit of
        // 74 is really that of 10.
        if (RelativeSequence(p, start) >= WindowSize) break;
        if ((bits & Bit(p)) == 0) continue;
        PendingPacket& slot = pending[Slot(p)];
        queuedBytes -= slot.packet.size(); // 0 for a slot freed by an earlier ack
        slot.inUse = false;
        slot.packet.clear();
        // The start advances only across an unbroken acknowledged run. If 5 is missing, acks for 6
        // and 7 free their slots but the start stays at 5; a later ack with 5, 6 and 7 set moves
        // it to 8.
        if (p == localWindowStart) localWindowStart = NextSequence(localWindowStart);
    }
}

Packet ReliableChannel::BuildAck() const {
    // Each ack carries the whole window, so a later one makes up for a lost one.
    Packet ack(ReliableAckSize, 0);
    ack[0] = HeaderByte(PacketProperty::Ack, 0);
    WriteU16(ack, SequenceOffset, ackWindowStart);
    ack[ChannelOffset] = channelId;
    WriteU64(ack, AckBitsOffset, ackBits);
    return ack;
}

void ReliableChannel::AdmitQueued() {
    // Fewer than 64 sequences between start and next means the slot taken here is no longer needed
    // by an unacknowledged packet.
    while (!queue.empty() && RelativeSequence(localSequence, localWindowStart) < WindowSize) {
        PendingPacket& slot = pending[Slot(localSequence)];
        slot.packet = std::move(queue.front());
        queue.pop_front();
        WriteU16(slot.packet, SequenceOffset, localSequence);
        slot.packet[ChannelOffset] = channelId;
        // Without this reset, a reused slot would treat its first send as a resend and delay it.
        slot.sent = false;
        slot.inUse = true;
        localSequence = NextSequence(localSequence);
    }
}

void ReliableChannel::SendSlot(PendingPacket& slot, SteadyTime now, PacketQueue& out) {
    slot.sent = true;
    slot.lastSent = now;
    out.Queue(slot.packet);
}

void ReliableChannel::Flush(SteadyTime now, Duration resendDelay, PacketQueue& out, Statistics& stats) {
    // However many packets arrived since the last flush, one ack answers them all.
    if (ackDue) {
        Packet ack = BuildAck();
        out.Queue(ack);
        ackDue = false;
    }
    AdmitQueued();
    for (int p = localWindowStart; p != localSequence; p = NextSequence(static_cast<std::uint16_t>(p))) {
        PendingPacket& slot = pending[Slot(p)];
        // Slots acknowledged ahead of the window start are empty and must not be sent.
        if (!slot.inUse) continue;
        if (slot.sent) {
            // The wait runs from the latest send, so each resend starts it anew.
            if (now - slot.lastSent < resendDelay) continue;
            ++stats.resends;
        }
        SendSlot(slot, now, out);
    }
}

void ReliableChannel::SendNew(SteadyTime now, PacketQueue& out) {
    AdmitQueued();
    for (int p = localWindowStart; p != localSequence; p = NextSequence(static_cast<std::uint16_t>(p))) {
        PendingPacket& slot = pending[Slot(p)];
        // Packets already sent keep their lastSent, so extra calls between ticks don't postpone
        // their resends.
        if (slot.inUse && !slot.sent) SendSlot(slot, now, out);
    }
}

} // namespace platform::rudp::detail
