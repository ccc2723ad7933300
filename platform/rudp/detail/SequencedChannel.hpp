#pragma once
// One sequenced channel id: Sequenced (1, newest wins, never acked) or ReliableSequenced (3,
// newest wins, the last packet sent is repeated every tick until acked). Not thread-safe.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/rudp/Statistics.hpp"
#include "platform/rudp/detail/MergeBuffer.hpp"
#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

using Packet = std::vector<std::uint8_t>;

class SequencedChannel {
public:
    SequencedChannel(std::uint8_t channelId, bool reliable);

    void Enqueue(Packet packet);
    void ProcessPacket(Packet packet, std::vector<Packet>& delivered, Statistics& stats);
    void ProcessAck(Bytes ack, Statistics& stats);
    void Flush(PacketQueue& out, Statistics& stats);

private:
    std::uint8_t channelId;
    bool reliable;

    std::deque<Packet> queue;
    std::uint16_t localSequence = 0; // incremented before use: the first packet is 1
    std::optional<Packet> unacked;   // reliable only: the last packet sent, until its ack

    std::uint16_t lastReceived = 0;
    bool ackDue = false;
};

} // namespace platform::rudp::detail
