#pragma once
// Counters of a manager. Every dropped datagram or packet counts under exactly one reason.

#include <cstdint>

namespace platform::rudp {

struct Statistics {
    std::uint64_t datagramsReceived = 0;
    std::uint64_t datagramsSent = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;
    std::uint64_t resends = 0;

    std::uint64_t droppedMalformed = 0;       // bad kind, too short, bad sizes of a kind
    std::uint64_t droppedBadChannel = 0;      // channel id above 3, or an ack for channel 1
    std::uint64_t droppedBadMerged = 0;       // a merged entry that runs past the end or is bad
    std::uint64_t droppedBadFragment = 0;     // part >= total, total 0, uneven part sizes, ...
    std::uint64_t droppedFragmentLimit = 0;   // pieces of a refused message, or past the reassembly caps
    std::uint64_t reassembliesExpired = 0;    // incomplete messages given up
    std::uint64_t droppedOldConnection = 0;   // connection-number bits of another connection
    std::uint64_t droppedUnknownPeer = 0;     // peer-level packet from an address without a peer
    std::uint64_t droppedNotConnected = 0;    // peer-level packet before connect / after close
    std::uint64_t droppedOutOfWindow = 0;     // sequence too old, too new or >= 32768
    std::uint64_t droppedDuplicate = 0;       // already received
    std::uint64_t droppedUnexpected = 0;      // valid but meaningless here (NAT, broadcast, ...)
    std::uint64_t droppedConnectRequests = 0; // not listening, table full, malformed or stale requests
    std::uint64_t acksIgnored = 0;            // acks whose window start is ahead of ours
    std::uint64_t decodeFailures = 0;         // the decode hook threw
    std::uint64_t sendFailures = 0;           // the OS refused a datagram

    // Handled, not dropped: connect requests answered with a Disconnect (at most once a second
    // per address), and messages refused whole.
    std::uint64_t refusedWrongKey = 0; // connect requests with another key (or none)
    std::uint64_t refusedNoRoom = 0;   // connect requests over maxConnections or maxConnectionsPerAddress
    std::uint64_t messagesRefused = 0; // messages over the reassembly bytes, refused at their first piece

    [[nodiscard]] std::uint64_t TotalDropped() const {
        return droppedMalformed + droppedBadChannel + droppedBadMerged + droppedBadFragment + droppedFragmentLimit +
               droppedOldConnection + droppedUnknownPeer + droppedNotConnected + droppedOutOfWindow + droppedDuplicate +
               droppedUnexpected + droppedConnectRequests;
    }
};

} // namespace platform::rudp
