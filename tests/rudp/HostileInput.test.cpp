// Malformed datagrams from a connected address: each is dropped and counted, nothing crashes,
// and the connection keeps working.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/rudp/detail/ControlPackets.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;
using namespace platform::rudp::detail;
using Counter = std::uint64_t Statistics::*;

// Sends broken datagrams to a listening NetManager from a raw client that has already connected,
// and reads the manager's statistics to see how each was handled. A table pairs each datagram with
// the one counter it must raise. SendAndWait passes them in singly, so a change in the statistics
// can be put down to one datagram. The fixture's connection has id 1000 and number 0, and the
// table relies on both. Afterwards StillDelivers shows that a good message still gets through.
struct HostileCase {
    std::string name;
    Bytes datagram;
    // A pointer to a member of Statistics, so one loop can read a different counter for each case
    // from its before and after snapshots.
    Counter counter;
};

// Sets the first byte alone and leaves the rest zero. The size must be at least 1, since that byte
// is written unconditionally.
Bytes Repeat(std::uint8_t first, std::size_t size) {
    Bytes datagram(size, 0);
    datagram[0] = first;
    return datagram;
}

Bytes BadProbe() {
    Bytes probe = BuildMtuProbe(0, 508);
    // Changes the copy of the size at offset 1 to 509 while the other still says 508. The length
    // stays right, so the mismatch is the one thing wrong.
    WriteI32(probe, 1, 509);
    return probe;
}

// The order matters. The reassembly cases use up sequences 0, 1 and 2 on channel 0, so they must
// stay in sequence, and the closing delivery check has to use 3. A new case that takes a sequence
// on that channel shifts that number.
std::vector<HostileCase> Cases() {
    return {
        {"empty", {}, &Statistics::droppedMalformed},
        {"kind 19", Hex("13"), &Statistics::droppedMalformed},
        {"kind 31", Hex("1F 00 00 00"), &Statistics::droppedMalformed},
        {"short channeled", Hex("01 00 00"), &Statistics::droppedMalformed},
        {"short fragment header", Hex("81 00 00 00 00 00 00 00 00"), &Statistics::droppedMalformed},
        {"short ping", Hex("03 00"), &Statistics::droppedMalformed},
        {"short pong", Hex("04 01 00"), &Statistics::droppedMalformed},
        {"short connect request", Hex("05 09 00 00 00"), &Statistics::droppedMalformed},
        {"long accept", Hex("06 E8 03 00 00 00 00 00 00 00 00 00"), &Statistics::droppedMalformed},
        {"accept number 4", Hex("06 E8 03 00 00 00 00 00 00 04 00"), &Statistics::droppedMalformed},
        {"odd peer not found", Hex("11 00 01"), &Statistics::droppedMalformed},
        {"oversize datagram", Repeat(0x01, 1500), &Statistics::droppedMalformed},
        {"short mtu probe", Repeat(0x0C, 20), &Statistics::droppedMalformed},
        {"mtu probe copies differ", BadProbe(), &Statistics::droppedMalformed},
        {"short ack", Hex("02 00 00 02 00"), &Statistics::droppedMalformed},
        {"channel 4", Hex("01 00 00 04 AA"), &Statistics::droppedBadChannel},
        {"channel 255", Hex("01 00 00 FF AA"), &Statistics::droppedBadChannel},
        {"ack channel 5", Hex("02 00 00 05 00 00 00 00 00 00 00 00 00"), &Statistics::droppedBadChannel},
        {"ack on sequenced 1", Hex("02 00 00 01"), &Statistics::droppedBadChannel},
        // Sequences 0, 1, 2 on channel 0: accepted by the channel, refused by reassembly.
        {"part at total", Hex("81 00 00 00 09 00 03 00 03 00 AA"), &Statistics::droppedBadFragment},
        {"total zero", Hex("81 01 00 00 09 00 00 00 00 00 AA"), &Statistics::droppedBadFragment},
        {"fragment without data", Hex("81 02 00 00 09 00 00 00 02 00"), &Statistics::droppedBadFragment},
        {"fragment on sequenced", Hex("81 04 00 01 09 00 00 00 02 00 AA"), &Statistics::droppedBadFragment},
        {"merged length past end", Hex("0F 10 00 01 00"), &Statistics::droppedBadMerged},
        {"merged zero length", Hex("0F 00 00"), &Statistics::droppedBadMerged},
        {"merged cut length", Hex("0F 05"), &Statistics::droppedBadMerged},
        {"merged in merged", Hex("0F 04 00 0F 01 00 00"), &Statistics::droppedBadMerged},
        {"merged bad inner kind", Hex("0F 01 00 13"), &Statistics::droppedBadMerged},
        {"sequence 32768", Hex("01 00 80 00 AA"), &Statistics::droppedOutOfWindow},
        {"sequence far ahead", Hex("01 00 10 00 AA"), &Statistics::droppedOutOfWindow},
        {"connection number 1", Hex("21 05 00 00 AA"), &Statistics::droppedOldConnection},
        {"disconnect of another id", Hex("07 00 00 00 00 00 00 00 00"), &Statistics::droppedOldConnection},
        {"nat kind", Hex("09 01 02"), &Statistics::droppedUnexpected},
        {"broadcast", Hex("0E"), &Statistics::droppedUnexpected},
    };
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        NetManagerOptions options;
        options.acceptConnections = true;
        options.connectionKey = "ABCDE";
        options.bindAddressV4 = "127.0.0.1";
        options.ipv6 = false;
        manager = std::make_unique<NetManager>(events, options);
        ASSERT_TRUE(manager->Start());
        server = Loopback(manager->LocalPort());
        // The reply must arrive before a test goes on, because the table's cases are meant for a
        // known peer; an unknown sender gets other treatment.
        attacker.SendTo(server, BuildConnectRequest(0, 1000, "ABCDE"));
        ASSERT_TRUE(attacker.Receive(1s).has_value());
    }

    // Sends and waits until the receive thread has taken it in.
    Statistics SendAndWait(const Bytes& datagram) {
        const std::uint64_t before = manager->GetStatistics().datagramsReceived;
        attacker.SendTo(server, datagram);
        Statistics after;
        // At least a second in total. If nothing arrives, the last snapshot is returned unchanged,
        // so the caller's comparison fails and the test does not hang.
        for (int i = 0; i < 10000; ++i) {
            after = manager->GetStatistics();
            if (after.datagramsReceived > before) break;
            std::this_thread::sleep_for(100us);
        }
        return after;
    }

    // The sequence must be one that channel 0 has not seen yet, or the message would count as a
    // duplicate and never be delivered.
    bool StillDelivers(std::uint16_t sequence) {
        Bytes frame = Hex("01 00 00 00 C0 FF EE");
        WriteU16(frame, 1, sequence);
        const std::size_t before = events.received.size();
        attacker.SendTo(server, frame);
        // Succeeds when a message arrives and no disconnect has been reported, so a connection
        // that delivers and then closes does not pass.
        return PollUntil(
                   {manager.get()}, [&] { return events.received.size() > before; }, 2s) &&
               events.disconnected.empty();
    }

    RecordingListener events;
    std::unique_ptr<NetManager> manager;
    RawEndpoint attacker;
    Address server;
};

TEST_F(HostileInput, EachMalformedDatagramIsDroppedAndCounted) {
    for (const HostileCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Statistics before = manager->GetStatistics();
        const Statistics after = SendAndWait(c.datagram);
        EXPECT_EQ(after.*c.counter, before.*c.counter + 1);
        // Together with the line above this shows that no other drop counter moved: a datagram is
        // counted once, under one reason.
        EXPECT_EQ(after.TotalDropped(), before.TotalDropped() + 1);
    }
    // Received messages surface on polling, so without this call the next check would pass
    // whatever had been delivered.
    manager->PollEvents();
    EXPECT_TRUE(events.received.empty());
    EXPECT_TRUE(StillDelivers(3));
}

TEST_F(HostileInput, CraftedFragmentHeadersAreRefusedThenEndTheConnection) {
    // Every datagram opens a new 65535-part message on channel 0, in sequence order: each is
    // refused at once, and its record counts against the 128 messages a peer may have open.
    for (std::uint16_t i = 0; i < 200 && events.disconnected.empty(); ++i) {
        Bytes fragment = Hex("81 00 00 00 00 00 00 00 FF FF");
        // The loop index serves as sequence and as message id. The sequence has to advance for the
        // channel to pass the piece on, and a fresh id opens a new record.
        WriteU16(fragment, 1, i);
        WriteU16(fragment, 4, i);
        // Leaves 490 data bytes after the ten-byte header. With 65535 parts that announces at
        // least 65534 x 490 + 1 = 32111661 bytes, which is refused at the first piece.
        fragment.resize(500, 0x55);
        (void)SendAndWait(fragment); // one at a time: a lost one would stall the sequence
        manager->PollEvents();
    }
    const Statistics stats = manager->GetStatistics();
    // Indexes 0 to 127 fill the 128 records and are refused one by one. Index 128 finds no free
    // record and ends the connection, so the loop stops well before 200.
    EXPECT_EQ(stats.messagesRefused, 128u);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::ReassemblyLimit);
    EXPECT_TRUE(events.received.empty());
    // The remote hears that the connection is over.
    bool told = false;
    // Other datagrams, such as acknowledgements, may be waiting on the socket as well, so the
    // whole backlog is searched for a Disconnect.
    for (const Bytes& datagram : attacker.Drain(200ms))
        told = told || KindOf(datagram[0]) == PacketProperty::Disconnect;
    EXPECT_TRUE(told);
}

} // namespace
} // namespace rudptest
