// Byte-exact packets: the worked examples of protocol 9.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/rudp/detail/ControlPackets.hpp"
#include "platform/rudp/detail/Fragments.hpp"
#include "platform/rudp/detail/MergeBuffer.hpp"
#include "platform/rudp/detail/PingTracker.hpp"
#include "platform/rudp/detail/ReliableChannel.hpp"
#include "tests/rudp/FakePeerHost.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t ConnectId = 0x0102030405060708;
const std::string IdBytes = "08 07 06 05 04 03 02 01";

struct PacketCapture final : PacketQueue, DatagramSink {
    void Queue(MutableBytes packet) override { packets.emplace_back(packet.begin(), packet.end()); }
    int SendDatagram(platform::rudp::detail::Bytes datagram) override {
        packets.emplace_back(datagram.begin(), datagram.end());
        return 0;
    }
    std::vector<Packet> packets;
};

enum class Sending : std::uint8_t { OnTheTick, AtOnce };

// What a peer that has completed the handshake with the given connection number sends for
// its first message, on the next tick or (reliable methods of a client) at once.
std::vector<Packet> FirstFrame(std::uint8_t connectionNumber, DeliveryMethod method,
                               Sending sending = Sending::OnTheTick) {
    FakePeerHost host;
    host.settings.sendReliableAtOnce = sending == Sending::AtOnce;
    Peer peer(host, Loopback(1), 0, ConnectId, 0);
    peer.StartConnecting("ABCDE");
    peer.OnConnectAccept({ConnectId, connectionNumber, false});
    host.TakeSent();
    (void)peer.Send(Hex("AA BB"), method, SteadyTime{});
    if (sending == Sending::AtOnce) {
        return host.TakeSent();
    }
    peer.Update(15ms, SteadyTime{} + 15ms);
    return host.TakeSent();
}

Packet ReceiverAck(int receivedCount) {
    ReliableChannel channel(2, true);
    Statistics stats;
    std::vector<Packet> delivered;
    for (int s = 0; s < receivedCount; ++s) {
        Packet packet{0x01, 0, 0, 0x02, 0xEE};
        WriteU16(packet, 1, static_cast<std::uint16_t>(s));
        channel.ProcessPacket(packet, delivered, stats);
    }
    PacketCapture capture;
    channel.Flush(SteadyTime{}, 27ms, capture, stats);
    return capture.packets.at(0);
}

struct GoldenCase {
    std::string name;
    std::function<Packet()> build;
    std::string expected;
};

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

class WireGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(WireGolden, MatchesTheWorkedBytes) { EXPECT_EQ(ToHex(GetParam().build()), ToHex(Hex(GetParam().expected))); }

INSTANTIATE_TEST_SUITE_P(
    Examples, WireGolden,
    ::testing::Values(
        GoldenCase{"ConnectRequest", [] { return BuildConnectRequest(0, ConnectId, "ABCDE"); },
                   "05 09 00 00 00 " + IdBytes + " 05 00 00 00 41 42 43 44 45"},
        GoldenCase{"ConnectRequestFromPeer",
                   [] {
                       FakePeerHost host;
                       Peer peer(host, Loopback(1), 0, ConnectId, 0);
                       peer.StartConnecting("ABCDE");
                       return host.sent.at(0);
                   },
                   "05 09 00 00 00 " + IdBytes + " 05 00 00 00 41 42 43 44 45"},
        GoldenCase{"ConnectRequestEmptyKey", [] { return BuildConnectRequest(0, ConnectId, ""); },
                   "05 09 00 00 00 " + IdBytes + " 00 00 00 00"},
        GoldenCase{"ConnectAccept", [] { return BuildConnectAccept(ConnectId, 0); }, "06 " + IdBytes + " 00 00"},
        GoldenCase{"FirstRequestFrame", [] { return FirstFrame(0, DeliveryMethod::ReliableOrdered).at(0); },
                   "01 00 00 02 AA BB"},
        GoldenCase{"FirstRequestFrameOnConnection1",
                   [] { return FirstFrame(1, DeliveryMethod::ReliableOrdered).at(0); }, "21 00 00 02 AA BB"},
        GoldenCase{"FirstNotification", [] { return FirstFrame(0, DeliveryMethod::ReliableUnordered).at(0); },
                   "01 00 00 00 AA BB"},
        GoldenCase{"FirstRequestFrameSentAtOnce",
                   [] { return FirstFrame(1, DeliveryMethod::ReliableOrdered, Sending::AtOnce).at(0); },
                   "21 00 00 02 AA BB"},
        GoldenCase{"FirstNotificationSentAtOnce",
                   [] { return FirstFrame(0, DeliveryMethod::ReliableUnordered, Sending::AtOnce).at(0); },
                   "01 00 00 00 AA BB"},
        GoldenCase{"FirstSequencedFrame", [] { return FirstFrame(0, DeliveryMethod::Sequenced).at(0); },
                   "01 01 00 01 AA BB"},
        GoldenCase{"UnreliableFrame", [] { return FirstFrame(2, DeliveryMethod::Unreliable).at(0); }, "40 AA BB"},
        GoldenCase{"FragmentHeader",
                   [] {
                       auto pieces = SplitIntoFragments(Packet(1494, 0x5A), 2, 5, 508).value();
                       EXPECT_EQ(pieces.size(), 3u);
                       EXPECT_EQ(pieces[0].size(), 508u);
                       WriteU16(pieces[0], 1, 7);
                       return Packet(pieces[0].begin(), pieces[0].begin() + 10);
                   },
                   "81 07 00 02 05 00 00 00 03 00"},
        GoldenCase{"AckAfterThree", [] { return ReceiverAck(3); }, "02 00 00 02 07 00 00 00 00 00 00 00 00"},
        GoldenCase{"AckAfterSeventy", [] { return ReceiverAck(70); }, "02 06 00 02 FF FF FF FF FF FF FF FF 00"},
        GoldenCase{"FirstPing",
                   [] {
                       PingTracker tracker;
                       const auto sequence = tracker.Update(2000ms, SteadyTime{} + 2000ms, 2000ms);
                       return BuildPing(0, sequence.value());
                   },
                   "03 02 00"},
        GoldenCase{"Pong", [] { return BuildPong(0, 2, ConnectId); }, "04 02 00 " + IdBytes},
        GoldenCase{"Merged",
                   [] {
                       PacketCapture capture;
                       MergeBuffer merge(capture);
                       Packet ack = Hex("02 00 00 02 07 00 00 00 00 00 00 00 00");
                       Packet frame = Hex("01 05 00 02 31 32 33 34 35");
                       merge.Queue(ack);
                       merge.Queue(frame);
                       merge.Flush();
                       return capture.packets.at(0);
                   },
                   "0F 0D 00 02 00 00 02 07 00 00 00 00 00 00 00 00 09 00 01 05 00 02 31 32 33 34 35"},
        GoldenCase{"MergedSingleEntryGoesAlone",
                   [] {
                       PacketCapture capture;
                       MergeBuffer merge(capture);
                       Packet frame = Hex("01 05 00 02 31 32 33 34 35");
                       merge.Queue(frame);
                       merge.Flush();
                       return capture.packets.at(0);
                   },
                   "01 05 00 02 31 32 33 34 35"},
        GoldenCase{"Disconnect", [] { return BuildDisconnect(0, ConnectId, {}, 508); }, "07 " + IdBytes},
        GoldenCase{"DisconnectWithData", [] { return BuildDisconnect(1, ConnectId, Hex("AB CD"), 508); },
                   "27 " + IdBytes + " AB CD"},
        GoldenCase{"ShutdownOk", [] { return BuildSingleByte(PacketProperty::ShutdownOk); }, "10"},
        GoldenCase{"InvalidProtocol", [] { return BuildSingleByte(PacketProperty::InvalidProtocol); }, "12"},
        GoldenCase{"PeerNotFound", [] { return BuildSingleByte(PacketProperty::PeerNotFound); }, "11"},
        GoldenCase{"PeerNotFoundAsk", [] { return BuildPeerNotFoundCheck(0, ConnectId); }, "11 00 " + IdBytes},
        GoldenCase{"PeerNotFoundConfirm", [] { return BuildPeerNotFoundCheck(1, ConnectId); }, "11 01 " + IdBytes},
        GoldenCase{"MtuProbeEnds",
                   [] {
                       const Packet probe = BuildMtuProbe(0, 1164);
                       EXPECT_EQ(probe.size(), 1164u);
                       Packet ends(probe.begin(), probe.begin() + 6);
                       ends.insert(ends.end(), probe.end() - 4, probe.end());
                       return ends;
                   },
                   "0C 8C 04 00 00 00 8C 04 00 00"}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) { return param.param.name; });

TEST(WireRead, ConnectAcceptRefusals) {
    EXPECT_TRUE(ReadConnectAccept(Hex("06 " + IdBytes + " 03 01")).has_value());
    for (const std::string& bad : {"06 " + IdBytes + " 00 00 00", "06 " + IdBytes + " 04 00",
                                   "06 " + IdBytes + " 00 02", "06 " + IdBytes + " 00"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadConnectAccept(Hex(bad)).has_value());
    }
}

TEST(WireRead, ConnectKeyReadsOneLengthPrefixedString) {
    struct Case {
        std::string data;
        std::optional<std::string> key;
    };
    const std::vector<Case> cases{
        {"05 00 00 00 41 42 43 44 45", "ABCDE"},
        {"05 00 00 00 41 42 43 44 45 99 99", "ABCDE"}, // trailing bytes ignored
        {"00 00 00 00", ""},
        {"FF FF FF FF", ""},                          // a count <= 0 reads as empty
        {"06 00 00 00 41 42 43 44 45", std::nullopt}, // runs past the end
        {"05 00 00", std::nullopt},                   // no count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(ReadConnectKey(Hex(c.data)), c.key);
    }
}

TEST(WireRead, HeaderValidation) {
    EXPECT_EQ(ValidateHeader(Hex("12")), PacketProperty::InvalidProtocol);
    EXPECT_FALSE(ValidateHeader(Hex("13")).has_value()); // kind 19: one past the last
    EXPECT_FALSE(ValidateHeader(Hex("01 00 00")).has_value());
    EXPECT_FALSE(ValidateHeader(Hex("81 00 00 02 00 00 00 00 00")).has_value());
    EXPECT_EQ(ValidateHeader(Hex("81 00 00 02 00 00 00 00 01 00")), PacketProperty::Channeled);
    EXPECT_EQ(RelativeSequence(0, 32767), 1);
    EXPECT_EQ(RelativeSequence(32767, 0), -1);
    EXPECT_EQ(RelativeSequence(0, 65535), 1); // the u16 ping sequence wraps at 65536
}

} // namespace
} // namespace rudptest
