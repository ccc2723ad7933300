#pragma once
// Per-connection packing of small packets (unreliable, channelled, acks) into Merged
// datagrams. Packets go out when the buffer would overflow and at the end of every tick.

#include <cstdint>
#include <vector>

#include "platform/rudp/detail/Wire.hpp"

namespace platform::rudp::detail {

// Where finished datagrams go (the peer's address). Returns 0 or the OS error.
class DatagramSink {
public:
    virtual int SendDatagram(Bytes datagram) = 0;

protected:
    ~DatagramSink() = default;
};

// What channels hand their packets to. The queue stamps the connection-number bits.
class PacketQueue {
public:
    virtual void Queue(MutableBytes packet) = 0;

protected:
    ~PacketQueue() = default;
};

class MergeBuffer final : public PacketQueue {
public:
    explicit MergeBuffer(DatagramSink& sink);

    // Both apply from the next packet on; mtu is the largest datagram to send.
    void SetMtu(std::size_t newMtu) { mtu = newMtu; }
    void SetConnectionNumber(std::uint8_t number) { connectionNumber = number; }

    // A packet too big to share a datagram goes out alone at once.
    void Queue(MutableBytes packet) override;
    // Sends what is buffered: one entry alone and unwrapped, two or more as a Merged datagram.
    void Flush();

private:
    DatagramSink& sink;
    std::vector<std::uint8_t> buffer; // Merged header byte, then [u16 length][packet] entries
    std::size_t entries = 0;
    std::size_t mtu = InitialMtu;
    std::uint8_t connectionNumber = 0;
};

} // namespace platform::rudp::detail
