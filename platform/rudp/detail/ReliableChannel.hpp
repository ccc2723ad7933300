#pragma once
// One reliable channel id (ReliableUnordered 0 or ReliableOrdered 2): our outgoing stream on it
// with its 64-packet window and resends, and the remote's incoming stream with its ack window.
// Not thread-safe; the peer's owner holds the lock.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/rudp/Clock.hpp"
#include "platform/rudp/Statistics.hpp"
#include "platform/rudp/detail/MergeBuffer.hpp"
#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

using Packet = std::vector<std::uint8_t>;

class ReliableChannel {
public:
    ReliableChannel(std::uint8_t channelId, bool ordered);

    // A Channeled packet with its channel id set; the sequence is stamped when it enters the window.
    void Enqueue(Packet packet);

    // An incoming Channeled packet on this id (header validated). Deliverable packets are
    // appended to delivered, in order on an ordered channel.
    void ProcessPacket(Packet packet, std::vector<Packet>& delivered, Statistics& stats);
    // An incoming Ack on this id.
    void ProcessAck(Bytes ack, Statistics& stats);

    // One tick: the ack if due, then new packets into the window, then first sends and resends.
    void Flush(SteadyTime now, Duration resendDelay, PacketQueue& out, Statistics& stats);
    // Between ticks: queued packets that fit the window are sent for the first time now; the
    // ack and resends wait for the tick.
    void SendNew(SteadyTime now, PacketQueue& out);

    [[nodiscard]] bool Idle() const; // nothing queued or unacknowledged
    // Bytes of the packets queued or sent and not yet acknowledged, headers included.
    [[nodiscard]] std::size_t QueuedBytes() const { return queuedBytes; }

private:
    struct PendingPacket {
        Packet packet;
        SteadyTime lastSent{};
        bool sent = false;
        bool inUse = false;
    };

    [[nodiscard]] Packet BuildAck() const;
    // Moves queued packets into the free slots of the window, stamping their sequences.
    void AdmitQueued();
    static void SendSlot(PendingPacket& slot, SteadyTime now, PacketQueue& out);
    void MoveAckWindow(int distance);
    void DeliverInOrder(Packet packet, std::vector<Packet>& delivered);

    std::uint8_t channelId;
    bool ordered;

    std::deque<Packet> queue;
    std::size_t queuedBytes = 0;
    std::array<PendingPacket, WindowSize> pending{};
    std::uint16_t localSequence = 0;
    std::uint16_t localWindowStart = 0;

    std::uint16_t remoteSequence = 0; // next in-order sequence expected
    std::uint16_t ackWindowStart = 0; // the S field of our ack
    std::uint64_t ackBits = 0;        // bit s % 64 set: s in [S, S+64) received
    bool ackDue = false;
    std::array<std::optional<Packet>, WindowSize> held{}; // ordered: waiting for a gap to fill
    std::array<bool, WindowSize> earlyReceived{};         // unordered: delivered ahead of order
};

} // namespace platform::rudp::detail
