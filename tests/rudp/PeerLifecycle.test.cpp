// One peer on a hand-driven clock: connect attempts, time-out, pings, resends, connection
// numbers, close and remote close, restart detection and MTU.

#include "platform/rudp/detail/Peer.hpp"

#include <gtest/gtest.h>

#include "tests/rudp/FakePeerHost.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;

// Drives a single Peer without sockets or threads: the test hands it packets as bytes, moves the
// clock by hand and reads what it sent or reported from a FakePeerHost. Time passes for the peer
// just when Update is called, so every deadline can be checked to the tick. TakeSent also empties
// the host's list, so each call covers what was sent since the one before. The id below appears in
// packets lowest byte first, as 08 07 06 05 04 03 02 01.
constexpr std::int64_t ConnectId = 0x0102030405060708;
constexpr Duration Tick = 15ms;

// Looks at the first byte of each datagram, so none may be empty, and a packet inside a merged
// datagram is not counted.
std::size_t CountKind(const std::vector<Packet>& datagrams, PacketProperty kind) {
    return static_cast<std::size_t>(
        std::count_if(datagrams.begin(), datagrams.end(), [kind](const Packet& d) { return KindOf(d[0]) == kind; }));
}

class PeerFixture : public ::testing::Test {
protected:
    PeerFixture() : peer(host, Loopback(9), 0, ConnectId, 0) {}

    // Brings the peer to Connected without a server: the accept repeats the peer's own id and
    // gives the connection number. The request is thrown away so that tests see just what follows.
    // Settings are changed before this call.
    void Connect(std::uint8_t number = 0) {
        peer.StartConnecting("ABCDE");
        peer.OnConnectAccept({ConnectId, number, false});
        host.TakeSent();
    }
    // Advances in ticks; returns everything sent meanwhile.
    std::vector<Packet> Run(Duration span) {
        // Time moves in whole ticks, so a span that is no multiple of 15 ms is rounded up: 1000 ms
        // becomes 67 ticks, or 1005 ms, while 4995 ms is exactly 333.
        for (Duration done{}; done < span; done += Tick) {
            now += Tick;
            peer.Update(Tick, now);
        }
        return host.TakeSent();
    }
    void Receive(const std::string& hex) {
        const Packet packet = Hex(hex);
        // The bytes must form a valid packet, as value() throws otherwise. The clock does not
        // move.
        peer.OnPacket(packet, ValidateHeader(packet).value(), now);
    }

    FakePeerHost host;
    Peer peer;
    SteadyTime now{};
};

TEST_F(PeerFixture, ElevenIdenticalRequestsThenConnectionFailed) {
    peer.StartConnecting("ABCDE");
    // The first request leaves inside StartConnecting; the other ten come from ticks.
    std::vector<Packet> requests = host.TakeSent();
    Duration failedAt{};
    for (Duration t{}; t < 7s && host.disconnects.empty(); t += Tick) {
        now += Tick;
        peer.Update(Tick, now);
        // The time after this tick, counted from the start of the attempt. The 7 s bound ends the
        // loop if no failure is reported.
        failedAt = t + Tick;
        for (Packet& sent : host.TakeSent())
            requests.push_back(std::move(sent));
    }
    ASSERT_EQ(requests.size(), 11u);
    for (const Packet& request : requests)
        EXPECT_EQ(request, requests.front());
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::ConnectionFailed);
    // Eleven requests half a second apart make 5500 ms. The upper bound leaves room for rounding
    // to ticks: steps of 34 ticks, 510 ms each, would end at 5610 ms.
    EXPECT_GE(failedAt, 5500ms);
    EXPECT_LE(failedAt, 5700ms);
    EXPECT_EQ(peer.State(), ConnectionState::Disconnected);
}

TEST_F(PeerFixture, SilentRemoteTimesOutAfterFiveSecondsWithPingsMeanwhile) {
    host.settings.pingInterval = 2000ms;
    Connect();
    // Five milliseconds short of the limit, so the peer must still be connected. At an interval of
    // 2 s this span holds two pings, the first with sequence 2.
    const auto sent = Run(4995ms);
    EXPECT_EQ(peer.State(), ConnectionState::Connected);
    std::vector<std::uint16_t> pings;
    for (const Packet& d : sent) {
        if (KindOf(d[0]) == PacketProperty::Ping) pings.push_back(ReadU16(d, 1));
    }
    EXPECT_EQ(pings, (std::vector<std::uint16_t>{2, 3}));
    Receive("03 05 00"); // any valid packet resets the silence
    Run(4995ms);
    EXPECT_EQ(peer.State(), ConnectionState::Connected);
    // Two more ticks bring the silence since the last packet to 5025 ms, past the limit.
    const auto last = Run(30ms);
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::Timeout);
    EXPECT_EQ(CountKind(last, PacketProperty::Disconnect), 0u); // a time-out sends nothing
}

TEST_F(PeerFixture, AnswersNewerPingsOnlyAndMeasuresRtt) {
    Connect();
    Receive("03 05 00");
    // The same sequence again and then an older one: neither may draw a second pong.
    Receive("03 05 00");
    Receive("03 04 00");
    const auto pongs = host.TakeSent();
    ASSERT_EQ(pongs.size(), 1u);
    EXPECT_EQ(ToHex(pongs[0]), "04 05 00 08 07 06 05 04 03 02 01");

    Run(1000ms); // first ping (sequence 2) leaves now
    // Only the clock moves, without a tick. The ping left on the last tick of the run, at 1005 ms,
    // so the pong comes exactly 40 ms after it.
    now += 40ms;
    Receive("04 02 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(peer.AverageRttMs(), 40);
}

TEST_F(PeerFixture, ResendsAReliableFrameThirtyMillisecondsLater) {
    Connect();
    ASSERT_EQ(peer.Send(Hex("01 02 03"), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    EXPECT_EQ(Run(Tick).size(), 1u); // first tick: sent
    EXPECT_EQ(Run(Tick).size(), 0u); // 15 ms later: not yet
    EXPECT_EQ(Run(Tick).size(), 1u); // 30 ms later: resent
    // An ack on channel 2 whose window starts at 0; the first bitmap byte, 01, marks sequence 0 as
    // received. The resends must stop.
    Receive("02 00 00 02 01 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Run(300ms).size(), 0u);
}

TEST_F(PeerFixture, AClientsReliableMessageLeavesAtOnceAndIsResentOnTheTick) {
    host.settings.sendReliableAtOnce = true;
    Connect();
    ASSERT_EQ(peer.Send(Hex("01 02 03"), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    const auto sent = host.TakeSent();
    ASSERT_EQ(sent.size(), 1u) << "on the wire before any tick";
    // Kind 1, sequence 0 in two bytes, channel 2, then the payload.
    EXPECT_EQ(ToHex(sent[0]), "01 00 00 02 01 02 03");
    // The 30 ms count from the Send itself, not from the first tick, so the resend falls on the
    // second tick.
    EXPECT_EQ(Run(Tick).size(), 0u); // 15 ms after the send: not yet due
    EXPECT_EQ(Run(Tick).size(), 1u); // 30 ms after: resent
    Receive("02 00 00 02 01 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Run(300ms).size(), 0u);
    EXPECT_EQ(host.stats.resends, 1u);
}

TEST_F(PeerFixture, AtOnceOnlyWhileConnectedAndTheWindowHasRoom) {
    host.settings.sendReliableAtOnce = true;
    peer.StartConnecting("ABCDE");
    host.TakeSent();
    // Sent on channel 0, so it takes no place in the window of channel 2 that the 70 messages fill
    // below.
    ASSERT_EQ(peer.Send(Hex("AA"), DeliveryMethod::ReliableUnordered, now), SendResult::Queued);
    EXPECT_TRUE(host.TakeSent().empty()) << "still connecting: it waits for the first tick after the accept";
    peer.OnConnectAccept({ConnectId, 0, false});
    EXPECT_EQ(ToHex(Run(Tick).at(0)), "01 00 00 00 AA");

    // 70 messages: the window takes 64 at once, the others wait in the queue.
    for (int i = 0; i < 70; ++i) {
        ASSERT_EQ(peer.Send(Hex("BB"), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    }
    // Sequences 0 to 63, each in its own datagram; six messages stay queued. With no tick in
    // between, nothing is resent.
    EXPECT_EQ(host.TakeSent().size(), 64u);
    // The remote acks the first ten; the next send takes the six waiting and itself out at
    // once, sequences 64 to 70, merged as the tick would merge them.
    Receive("02 00 00 02 FF 03 00 00 00 00 00 00 00");
    ASSERT_EQ(peer.Send(Hex("CC"), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    std::string merged = "0F";
    for (int sequence = 64; sequence <= 70; ++sequence) {
        // Each entry has length 5, for four header bytes and one of payload. Sequence 64 is
        // written 40 00, so the first entry reads 05 00 01 40 00 02 BB.
        merged += " 05 00 01 " + ToHex(Packet{static_cast<std::uint8_t>(sequence)}) + " 00 02 " +
                  (sequence < 70 ? "BB" : "CC");
    }
    const auto sent = host.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ToHex(sent[0]), merged);
}

TEST_F(PeerFixture, AtOnceSendsNeitherAcksNorOtherMethods) {
    host.settings.sendReliableAtOnce = true;
    Connect();
    Receive("01 00 00 02 EE"); // a reliable packet from the remote: an ack is due
    ASSERT_EQ(peer.Send(Hex("01"), DeliveryMethod::Unreliable, now), SendResult::Queued);
    ASSERT_EQ(peer.Send(Hex("02"), DeliveryMethod::Sequenced, now), SendResult::Queued);
    ASSERT_EQ(peer.Send(Hex("03"), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    const auto sent = host.TakeSent();
    // The ack, the unreliable and the sequenced packet are all waiting at this point, yet the
    // reliable send must not take them along.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ToHex(sent[0]), "01 00 00 02 03") << "alone, not merged with the ack";
    // The tick sends the rest merged: the unreliable packet, the ack, the sequenced one.
    const auto tick = Run(Tick);
    ASSERT_EQ(tick.size(), 1u);
    EXPECT_EQ(KindOf(tick[0][0]), PacketProperty::Merged);
}

TEST_F(PeerFixture, AdoptsTheAcceptedNumberAndDropsOtherNumbers) {
    Connect(2);
    ASSERT_EQ(peer.Send(Hex("AA"), DeliveryMethod::ReliableUnordered, now), SendResult::Queued);
    const auto sent = Run(Tick);
    ASSERT_EQ(sent.size(), 1u);
    // The number sits above the five kind bits: 2 shifted left by 5 is 0x40, plus kind 1 gives
    // 0x41. Number 1 gives 0x21 in the same way.
    EXPECT_EQ(sent[0][0], 0x41);
    Receive("01 00 00 00 AA"); // number 0: an old connection's packet
    Receive("21 00 00 00 AA"); // number 1
    EXPECT_EQ(host.stats.droppedOldConnection, 2u);
    EXPECT_TRUE(host.messages.empty());
    // Uses sequence 0 as the two dropped packets did, and is still delivered, so those left no
    // trace in the receive window.
    Receive("41 00 00 00 AA");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].method, DeliveryMethod::ReliableUnordered);
}

TEST_F(PeerFixture, CloseSendsDisconnectEvery300MsUntilShutdownOk) {
    Connect();
    peer.Close();
    // The local listener is told at once, without waiting for the remote's answer.
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::DisconnectPeerCalled);
    EXPECT_EQ(ToHex(host.TakeSent().at(0)), "07 08 07 06 05 04 03 02 01");
    // 900 ms are 60 ticks, with a resend on every twentieth.
    EXPECT_EQ(CountKind(Run(900ms), PacketProperty::Disconnect), 3u);
    // A ShutdownOk, a single byte of kind 16. It ends the resends and brings the final state.
    Receive("10");
    EXPECT_EQ(peer.State(), ConnectionState::Disconnected);
    EXPECT_TRUE(Run(900ms).empty());
}

TEST_F(PeerFixture, RemoteCloseAndRejection) {
    struct Case {
        bool connected;
        DisconnectReason reason;
    };
    // The same packet means two things: on an open connection the remote closed it, during a
    // connect attempt the server refused it. Each case gets a new host and peer because the first
    // disconnect ends a peer.
    for (const Case c :
         {Case{true, DisconnectReason::RemoteConnectionClose}, Case{false, DisconnectReason::ConnectionRejected}}) {
        SCOPED_TRACE(c.connected);
        FakePeerHost caseHost;
        Peer casePeer(caseHost, Loopback(9), 0, ConnectId, 0);
        casePeer.StartConnecting("ABCDE");
        if (c.connected) casePeer.OnConnectAccept({ConnectId, 0, false});
        caseHost.TakeSent();
        casePeer.OnDisconnect(Hex("07 09 07 06 05 04 03 02 01")); // another connection's id
        casePeer.OnDisconnect(Hex("27 08 07 06 05 04 03 02 01")); // another number
        EXPECT_TRUE(caseHost.disconnects.empty());
        // What follows the kind byte and the eight id bytes is handed to the listener as
        // additional data.
        casePeer.OnDisconnect(Hex("07 08 07 06 05 04 03 02 01 4B 49 43 4B"));
        ASSERT_EQ(caseHost.disconnects.size(), 1u);
        EXPECT_EQ(caseHost.disconnects[0].reason, c.reason);
        EXPECT_EQ(caseHost.disconnects[0].additionalData, Hex("4B 49 43 4B"));
        // Every matching Disconnect gets its ShutdownOk, resends too.
        casePeer.OnDisconnect(Hex("07 08 07 06 05 04 03 02 01"));
        // Index 1 is the answer to the repeated packet, index 0 the answer to the first. The
        // repeat reports no second disconnect.
        EXPECT_EQ(ToHex(caseHost.TakeSent().at(1)), "10");
        EXPECT_EQ(caseHost.disconnects.size(), 1u);
    }
}

TEST_F(PeerFixture, PeerNotFoundIsCheckedBeforeGivingUp) {
    Connect();
    // A bare packet of this kind does not end the connection. The peer answers with a 0 byte and
    // its own id, and gives up when that id comes back after a 1 byte.
    peer.OnPeerNotFound(Hex("11"));
    EXPECT_EQ(ToHex(host.TakeSent().at(0)), "11 00 08 07 06 05 04 03 02 01");
    peer.OnPeerNotFound(Hex("11 01 09 07 06 05 04 03 02 01")); // not our id
    EXPECT_EQ(peer.State(), ConnectionState::Connected);
    peer.OnPeerNotFound(Hex("11 01 08 07 06 05 04 03 02 01"));
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::RemoteConnectionClose);
}

TEST_F(PeerFixture, InvalidProtocolEndsAConnectAttempt) {
    peer.StartConnecting("ABCDE");
    peer.OnInvalidProtocol();
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::InvalidProtocol);
}

TEST_F(PeerFixture, EchoesProbesAndClimbsWhenOursAreAnswered) {
    Connect(1);
    // The remote's probe carries number bits 0 even on connection 1: still answered.
    Packet probe = BuildMtuProbe(0, 1164);
    // Passed straight to OnPacket, since the probe is built as a packet rather than written in
    // hex.
    peer.OnPacket(probe, PacketProperty::MtuCheck, now);
    const auto echo = host.TakeSent();
    ASSERT_EQ(echo.size(), 1u);
    // The answer must be the probe itself with kind 12 changed to 13, of the same length, still
    // with number bits 0.
    probe[0] = 0x0D;
    EXPECT_EQ(echo[0], probe);

    const auto sent = Run(1000ms);
    ASSERT_EQ(CountKind(sent, PacketProperty::MtuCheck), 1u);
    Packet ours = sent.back();
    EXPECT_EQ(ours.size(), 1164u);
    // Turns the peer's own probe into its answer: the mask clears the kind and keeps the
    // connection number, then 13 goes in.
    ours[0] = static_cast<std::uint8_t>((ours[0] & ~KindMask) | 13);
    peer.OnPacket(ours, PacketProperty::MtuOk, now);
    EXPECT_EQ(peer.Mtu(), 1164u);

    // Bigger datagrams from now on: a 3000-byte message in 1164-byte pieces.
    ASSERT_EQ(peer.Send(Packet(3000, 7), DeliveryMethod::ReliableOrdered, now), SendResult::Queued);
    // A fragment header takes 10 bytes, so each piece carries up to 1154, and 3000 bytes need
    // three. At the starting size of 508 it would be 498 per piece and seven pieces.
    const auto pieces = Run(Tick);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].size(), 1164u);
    for (const Packet& piece : pieces)
        EXPECT_LE(piece.size(), MaxPacketSize);
}

TEST_F(PeerFixture, RefusesWhatCannotTravel) {
    Connect();
    // The starting limit is 508 bytes per datagram. An unreliable packet has a one-byte header, so
    // 507 fit; the sequenced methods have four, so 504 fit. These methods are not split, unlike
    // the reliable unordered one below.
    EXPECT_EQ(peer.Send(Packet(508, 0), DeliveryMethod::Unreliable, now), SendResult::TooBig);
    EXPECT_EQ(peer.Send(Packet(507, 0), DeliveryMethod::Unreliable, now), SendResult::Queued);
    EXPECT_EQ(peer.Send(Packet(505, 0), DeliveryMethod::Sequenced, now), SendResult::TooBig);
    EXPECT_EQ(peer.Send(Packet(504, 0), DeliveryMethod::ReliableSequenced, now), SendResult::Queued);
    EXPECT_EQ(peer.Send(Packet(505, 0), DeliveryMethod::ReliableUnordered, now), SendResult::Queued); // split
    EXPECT_EQ(peer.Send(Packet(1, 0), static_cast<DeliveryMethod>(9), now), SendResult::InvalidMethod);
    peer.Close();
    EXPECT_EQ(peer.Send(Packet(1, 0), DeliveryMethod::ReliableOrdered, now), SendResult::NotConnected);
}

TEST_F(PeerFixture, ReliableSequencedRepeatsUntilAcked) {
    Connect();
    ASSERT_EQ(peer.Send(Hex("01"), DeliveryMethod::ReliableSequenced, now), SendResult::Queued);
    const auto sent = Run(3 * Tick);
    // One copy per tick, without the 30 ms wait of the windowed channels. The first sequence here
    // is 1, and the ack is four bytes without a bitmap.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(ToHex(sent[0]), "01 01 00 03 01");
    Receive("02 01 00 03");
    EXPECT_TRUE(Run(3 * Tick).empty());
}

// A Channeled piece on channel 2 with the given sequence and fragment header.
Packet Piece(std::uint16_t sequence, std::uint16_t id, std::uint16_t part, std::uint16_t total, std::size_t size) {
    // The size counts payload alone; the header comes on top. The high bit of 0x81 marks a
    // fragment and the low bits are kind 1, with connection number 0.
    Packet piece(FragmentedHeaderSize + size, 0x5A);
    piece[0] = 0x81;
    WriteU16(piece, 1, sequence);
    piece[3] = 2;
    WriteU16(piece, 4, id);
    WriteU16(piece, 6, part);
    WriteU16(piece, 8, total);
    return piece;
}

TEST(PeerReassembly, ATooBigMessageIsRefusedAndNoRoomEndsTheConnectionBeforeThePieceIsAcked) {
    FakePeerHost host;
    // The second value, 4000, is the limit in bytes that the sizes below are measured against.
    host.settings.fragmentLimits = FragmentLimits{16, 4000, 10s};
    Peer peer(host, Loopback(9), 0, ConnectId, 0);
    peer.StartConnecting("ABCDE");
    peer.OnConnectAccept({ConnectId, 0, false});
    SteadyTime now{};
    const auto tick = [&] {
        now += Tick;
        peer.Update(Tick, now);
        return host.TakeSent();
    };
    std::uint16_t sequence = 0;
    // Takes the next sequence for each piece, refused ones included, so the ordered stream has no
    // gap that would hold back the messages after them.
    const auto feed = [&](std::uint16_t id, std::uint16_t part, std::uint16_t total, std::size_t size) {
        peer.OnPacket(Piece(sequence++, id, part, total, size), PacketProperty::Channeled, now);
    };

    // Twenty pieces of 498 bytes pass 4000 alone: refused at the first, the rest dropped.
    for (std::uint16_t part = 0; part < 20; ++part)
        feed(1, part, 20, 498);
    // The first piece already gives the smallest possible total: 19 full pieces and at least one
    // byte in the last, 9463 bytes. One refusal is reported for all twenty.
    EXPECT_EQ(host.refused, std::vector<std::size_t>{19 * 498 + 1});
    // A message that fits still arrives whole.
    feed(2, 0, 2, 498);
    feed(2, 1, 2, 100);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].payload.size(), 598u);
    // Half of a message, left unfinished on purpose so that it keeps its room. The total is at
    // least 2001 bytes, within the limit.
    feed(3, 0, 2, 2000);
    host.TakeSent();
    EXPECT_EQ(CountKind(tick(), PacketProperty::Ack), 1u) << "everything so far is acknowledged";
    EXPECT_TRUE(host.disconnects.empty());

    // Fits alone, not beside the message in progress: the connection ends, the piece unacked.
    feed(4, 0, 2, 2000);
    ASSERT_EQ(host.disconnects.size(), 1u);
    EXPECT_EQ(host.disconnects[0].reason, DisconnectReason::ReassemblyLimit);
    std::vector<Packet> after = host.TakeSent();
    // Five ticks are 75 ms: enough for a pending ack to leave, too short for the Disconnect to be
    // repeated at 300 ms.
    for (int i = 0; i < 5; ++i) {
        for (Packet& sent : tick())
            after.push_back(std::move(sent));
    }
    EXPECT_EQ(CountKind(after, PacketProperty::Disconnect), 1u);
    EXPECT_EQ(after.size(), 1u) << "no ack, no merged datagram after the close";
}

} // namespace
} // namespace rudptest
