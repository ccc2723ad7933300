// Connection set-up and tear-down at the manager level, against scripted remotes on real
// loopback sockets. Timing cases run on a ManualClock, so the 5-second rules take no 5 s.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/rudp/detail/ControlPackets.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;
using namespace platform::rudp::detail;

// Plays one end of a connection by hand over a raw socket while a real NetManager plays the other.
// ManualClient tests a connecting manager whose clock and updates move by Tick, whereas Listener
// and RefusingListener test an accepting one that answers by itself. Replies are compared byte for
// byte, and events reach the RecordingListener when the manager is polled, so a test polls before
// it checks them. The connect id ties the steps together: the accept, the Disconnect and a
// replacing request are all judged by it.
constexpr char Key[] = "ABCDE";

// Returned by value so a test can tighten a bound before starting. No port is set here; the
// fixtures ask the manager for its port after Start.
NetManagerOptions ListenerOptions() {
    NetManagerOptions options;
    options.acceptConnections = true;
    options.connectionKey = Key;
    options.bindAddressV4 = "127.0.0.1";
    options.ipv6 = false;
    return options;
}

// A client manager on a ManualClock, driven tick by tick against a raw remote.
class ManualClient : public ::testing::Test {
protected:
    void SetUp() override {
        NetManagerOptions options;
        options.clock = clock;
        // Without this the manager would run its own updates, and the number of resends would
        // depend on real time instead of on Tick.
        options.manualUpdate = true;
        options.ipv6 = false;
        manager = std::make_unique<NetManager>(events, options);
        ASSERT_TRUE(manager->Start());
    }
    // One 15-ms tick; gives the receive thread a moment for anything already in flight.
    void Tick() {
        // The clock has to move before the update, or timers would be judged against the previous
        // tick's time.
        clock->Advance(15ms);
        manager->ManualUpdate();
        manager->PollEvents();
    }
    NetPeer ConnectToRemote() {
        const ConnectResult result = manager->Connect(remote.LocalAddress(), Key);
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. On
        // failure the caller gets an empty NetPeer.
        EXPECT_TRUE(result) << result.error;
        return result.peer.value_or(NetPeer{});
    }
    // Plays a server that accepts the first request; the request it answered.
    Bytes AcceptFirstRequest(std::uint8_t number = 0) {
        Address from;
        auto request = remote.Receive(2s, &from);
        EXPECT_TRUE(request.has_value());
        if (!request) return {};
        // The accept must carry the connect id from the request, so it is read back out of the
        // datagram. The connection number is the caller's choice.
        remote.SendTo(from, BuildConnectAccept(ReadConnectRequest(*request)->connectId, number));
        // Waits for the connected event without moving the manual clock, so timing tests start
        // counting from the moment of acceptance.
        EXPECT_TRUE(PollUntil(
            {manager.get()}, [&] { return !events.connected.empty(); }, 2s));
        return *request;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RecordingListener events;
    std::unique_ptr<NetManager> manager;
    RawEndpoint remote;
};

TEST_F(ManualClient, NoServerMeansElevenRequestsThenFailure) {
    (void)ConnectToRemote();
    Duration elapsed{};
    Duration failedAt{};
    // The seven seconds are clock time and merely keep the loop from running on if no failure is
    // ever reported.
    while (elapsed < 7s && events.disconnected.empty()) {
        Tick();
        elapsed += 15ms;
        failedAt = elapsed;
    }
    const auto requests = remote.Drain(200ms);
    ASSERT_EQ(requests.size(), 11u);
    // Retries repeat the same bytes, connect id included; that is how a listener can tell a retry
    // from a new connection.
    for (const Bytes& request : requests)
        EXPECT_EQ(request, requests.front());
    EXPECT_EQ(requests.front().size(), 22u);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::ConnectionFailed);
    // The window fits eleven waits of half a second: 11 x 500 = 5500 ms. Rounding each wait up to
    // whole 15-ms ticks gives 11 x 510 = 5610 ms, still below the upper bound.
    EXPECT_GE(failedAt, 5500ms);
    EXPECT_LE(failedAt, 5700ms);
}

TEST_F(ManualClient, SilentServerTimesOutAfterFiveSeconds) {
    const NetPeer peer = ConnectToRemote();
    AcceptFirstRequest();
    EXPECT_EQ(peer.State(), ConnectionState::Connected);
    // Runs 333 ticks, which is 4995 ms and one tick short of the limit. The three ticks that
    // follow reach 5040 ms.
    for (Duration t{}; t < 4995ms; t += 15ms)
        Tick();
    EXPECT_TRUE(events.disconnected.empty());
    for (int i = 0; i < 3; ++i)
        Tick();
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::Timeout);
    EXPECT_EQ(peer.State(), ConnectionState::Disconnected);
    // Pings went out meanwhile (every second by default); no Disconnect on a time-out.
    const auto sent = remote.Drain(100ms);
    // Comparing the whole first byte with the kind works because the connection number is 0;
    // another number would set higher bits in it.
    EXPECT_GE(std::count_if(sent.begin(), sent.end(), [](const Bytes& d) { return d[0] == 0x03; }), 4);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Bytes& d) { return d[0] == 0x07; }), 0);
}

TEST_F(ManualClient, InvalidProtocolReplyEndsTheAttempt) {
    (void)ConnectToRemote();
    Address from;
    ASSERT_TRUE(remote.Receive(2s, &from).has_value());
    // 0x12 alone, without a connect id, is the entire InvalidProtocol reply.
    remote.SendTo(from, Hex("12"));
    ASSERT_TRUE(PollUntil(
        {manager.get()}, [&] { return !events.disconnected.empty(); }, 2s));
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::InvalidProtocol);
}

TEST_F(ManualClient, AcceptedNumberGoesIntoEveryHeader) {
    const NetPeer peer = ConnectToRemote();
    AcceptFirstRequest(2);
    ASSERT_EQ(peer.Send(Hex("AA BB"), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    // Send merely queues the message; with manual updates it takes a tick to put it on the wire.
    Tick();
    const auto frame = remote.Receive(1s);
    ASSERT_TRUE(frame.has_value());
    // The first byte holds the kind in its low five bits and the connection number above them: 2
    // << 5 is 0x40, plus kind 1 gives 0x41. Sequence 0 and channel 2 follow, then the payload.
    EXPECT_EQ(ToHex(*frame), "41 00 00 02 AA BB");
}

TEST_F(ManualClient, StopSendsOneNineByteDisconnect) {
    (void)ConnectToRemote();
    const Bytes request = AcceptFirstRequest();
    manager->Stop(true);
    // AcceptFirstRequest has already taken the request off the socket and no tick has run since,
    // so the Disconnect is the one datagram expected here.
    const auto sent = remote.Drain(200ms);
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 5 to 12 of the request are the connect id. The kind byte plus those eight make the
    // nine.
    EXPECT_EQ(ToHex(sent[0]), "07 " + ToHex(std::span(request).subspan(5, 8)));
}

TEST(ConnectAddress, UnresolvableHostGivesInvalidAddress) {
    RecordingListener events;
    NetManager manager(events);
    ASSERT_TRUE(manager.Start());
    const ConnectResult result = manager.Connect("", 5000, Key);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Invalid address: ");
    // An IPv6 address is printed in brackets, which keeps its own colons apart from the one before
    // the port.
    EXPECT_EQ(Address::Resolve("localhost", 7)->ToString(), "127.0.0.1:7");
    EXPECT_EQ(Address::Resolve("::1", 7)->ToString(), "[::1]:7");
}

// The listener's side, spoken to by a raw client.
class Listener : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<NetManager>(events, ListenerOptions());
        ASSERT_TRUE(manager->Start());
        server = Loopback(manager->LocalPort());
    }
    // Empty after a second of silence. Callers that use value() then throw, which fails the test
    // at that point.
    std::optional<Bytes> Ask(const Bytes& datagram) {
        client.SendTo(server, datagram);
        return client.Receive(1s);
    }
    // The condition never holds, so this polls for the whole span and gives a surplus event time
    // to show up.
    void Poll(std::chrono::milliseconds span) {
        PollUntil(
            {manager.get()}, [] { return false; }, span);
    }

    RecordingListener events;
    std::unique_ptr<NetManager> manager;
    RawEndpoint client;
    Address server;
};

TEST_F(Listener, AcceptsTheKeyAndRepeatsTheAcceptForARetry) {
    const Bytes request = BuildConnectRequest(0, 1000, Key);
    // Connect id 1000 is 0x03E8, sent low byte first over eight bytes; the connection number comes
    // after it at offset 9.
    EXPECT_EQ(ToHex(Ask(request).value()), "06 E8 03 00 00 00 00 00 00 00 00");
    EXPECT_EQ(ToHex(Ask(request).value()), "06 E8 03 00 00 00 00 00 00 00 00");
    Poll(50ms);
    EXPECT_EQ(events.connected.size(), 1u);
    EXPECT_EQ(manager->PeerCount(), 1u);
}

TEST_F(Listener, AnswersAnotherProtocolIdWithInvalidProtocol) {
    // One below and one above 9, so neither an older nor a newer protocol is let in.
    for (const std::int32_t protocol : {8, 10}) {
        SCOPED_TRACE(protocol);
        Bytes request = BuildConnectRequest(0, 3000, Key);
        // The protocol id sits at offset 1, right after the kind byte. It is overwritten in an
        // otherwise valid request, so nothing else can cause the refusal.
        WriteI32(request, 1, protocol);
        EXPECT_EQ(ToHex(Ask(request).value()), "12");
    }
    EXPECT_EQ(manager->PeerCount(), 0u);
}

TEST_F(Listener, ANewerConnectIdReplacesThePeerWithTheNextNumber) {
    ASSERT_EQ(Ask(BuildConnectRequest(0, 1000, Key)).value()[9], 0);
    Poll(20ms);
    // An older id from the same address is ignored.
    client.SendTo(server, BuildConnectRequest(0, 999, Key));
    EXPECT_FALSE(client.Receive(100ms).has_value());
    const auto accept = Ask(BuildConnectRequest(0, 1001, Key));
    ASSERT_TRUE(accept.has_value());
    // Id 1001 is 0x03E9, and the number at offset 9 has gone from 0 to 1. Late datagrams of the
    // replaced connection can be told apart by that number.
    EXPECT_EQ(ToHex(*accept), "06 E9 03 00 00 00 00 00 00 01 00");
    Poll(50ms);
    ASSERT_EQ(events.connected.size(), 2u);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::RemoteConnectionClose);
    // The replaced peer must be the one reported as closed, not the newcomer at the same address.
    EXPECT_EQ(events.disconnected[0].peer, events.connected[0]);
    EXPECT_EQ(manager->PeerCount(), 1u);
}

TEST_F(Listener, ClientCloseGetsShutdownOkAndAnEvent) {
    ASSERT_TRUE(Ask(BuildConnectRequest(0, 1000, Key)).has_value());
    Poll(20ms);
    // The id must be that of the accepted request for the Disconnect to count.
    EXPECT_EQ(ToHex(Ask(BuildDisconnect(0, 1000, {}, 508)).value()), "10");
    Poll(50ms);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::RemoteConnectionClose);
}

TEST_F(Listener, UnknownSendersGetPeerNotFoundAndItsConfirmation) {
    EXPECT_EQ(ToHex(Ask(Hex("01 00 00 02 AA")).value()), "11");
    EXPECT_EQ(ToHex(Ask(BuildPeerNotFoundCheck(0, 77)).value()), ToHex(BuildPeerNotFoundCheck(1, 77)));
    // A Disconnect is confirmed even when no peer matches, so a remote can finish closing after
    // its peer is gone here.
    EXPECT_EQ(ToHex(Ask(BuildDisconnect(0, 77, {}, 508)).value()), "10");
    EXPECT_EQ(manager->PeerCount(), 0u);
}

// Refusals on a hand-driven clock: the once-a-second answer needs no waiting.
class RefusingListener : public ::testing::Test {
protected:
    // Called a second time by tests that need other bounds. The clock and the recorded events
    // carry over.
    void Start(NetManagerOptions options) {
        options.clock = clock;
        manager = std::make_unique<NetManager>(events, options);
        ASSERT_TRUE(manager->Start());
        server = Loopback(manager->LocalPort());
    }
    void SetUp() override { Start(ListenerOptions()); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RecordingListener events;
    std::unique_ptr<NetManager> manager;
    Address server;
};

TEST_F(RefusingListener, AWrongKeyIsAnsweredOnceASecondPerAddressAndLeavesNoPeer) {
    std::int64_t connectId = 2000;
    for (const std::string& key : {std::string("ABCDF"), std::string("abcde"), std::string()}) {
        SCOPED_TRACE(key);
        // Every endpoint in this test shares one IP address, so without this step the second and
        // third keys would fall into the interval of the first and get no answer.
        clock->Advance(1s);
        RawEndpoint rejected;
        const Bytes request = BuildConnectRequest(0, ++connectId, key);
        rejected.SendTo(server, request);
        const auto answer = rejected.Receive(1s);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, BuildDisconnect(0, connectId, {}, 508)) << "the Disconnect a rejecting peer sends";
        // The client's retry within the second, and its ShutdownOk, get nothing back.
        rejected.SendTo(server, request);
        rejected.SendTo(server, Hex("10"));
        EXPECT_TRUE(rejected.Drain(100ms).empty());
        EXPECT_EQ(manager->PeerCount(), 0u);
    }
    // Three keys with two requests each. Unanswered refusals are counted too.
    EXPECT_EQ(manager->GetStatistics().refusedWrongKey, 6u);
    EXPECT_TRUE(events.connected.empty());
}

TEST_F(RefusingListener, AWrongKeyFloodFromOneAddressLeavesTheRightKeyItsPlace) {
    // Twice the peer table, from many ports of one address, well within one second.
    std::vector<std::unique_ptr<RawEndpoint>> flooders;
    for (int i = 0; i < 16; ++i)
        flooders.push_back(std::make_unique<RawEndpoint>());
    // Eight requests from each of the 16 ports, each with its own connect id, so none passes for a
    // retry of another.
    for (std::int64_t i = 0; i < 128; ++i)
        flooders[static_cast<std::size_t>(i) % flooders.size()]->SendTo(server,
                                                                        BuildConnectRequest(0, 5000 + i, "XXXXX"));
    std::size_t answers = 0;
    for (const auto& flooder : flooders)
        answers += flooder->Drain(20ms).size();
    // The clock stands still, so all 128 fall within one interval and a single answer goes out,
    // whichever port asked first.
    EXPECT_EQ(answers, 1u);

    RawEndpoint honest;
    honest.SendTo(server, BuildConnectRequest(0, 9000, Key));
    const auto accept = honest.Receive(1s);
    ASSERT_TRUE(accept.has_value());
    EXPECT_EQ(KindOf((*accept)[0]), PacketProperty::ConnectAccept);
    EXPECT_EQ(manager->PeerCount(), 1u);
    EXPECT_EQ(manager->GetStatistics().refusedWrongKey, 128u);
}

TEST_F(RefusingListener, ConnectionsOverTheBoundsAreRefusedWithoutAPeer) {
    NetManagerOptions options = ListenerOptions();
    options.bindAddressV4 = "0.0.0.0"; // reachable from 127.0.0.2 as well
    options.maxConnections = 3;
    options.maxConnectionsPerAddress = 2;
    // Start creates the new manager before the assignment drops the old one, so without this reset
    // both would run at once.
    manager.reset();
    Start(options);
    const Address second = Address::V4({127, 0, 0, 2}, 0);
    struct Attempt {
        Address from;
        bool accepted;
    };
    // The third attempt meets the limit of two for its address. The fourth takes the last of three
    // places, so the fifth is refused on the total although its address holds just one.
    const std::vector<Attempt> attempts{
        {Loopback(0), true}, {Loopback(0), true}, {Loopback(0), false}, {second, true}, {second, false}};
    // Keeps the sockets open to the end. The port of a closed one could be handed out again, and a
    // higher connect id from a known address and port replaces a peer instead of adding one.
    std::vector<std::unique_ptr<RawEndpoint>> clients;
    std::int64_t connectId = 7000;
    for (const Attempt& attempt : attempts) {
        clock->Advance(1s); // each refusal is answered
        auto& client = *clients.emplace_back(std::make_unique<RawEndpoint>(attempt.from));
        client.SendTo(server, BuildConnectRequest(0, ++connectId, Key));
        const auto answer = client.Receive(1s);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(KindOf((*answer)[0]), attempt.accepted ? PacketProperty::ConnectAccept : PacketProperty::Disconnect);
    }
    EXPECT_EQ(manager->PeerCount(), 3u);
    EXPECT_EQ(manager->GetStatistics().refusedNoRoom, 2u);
}

TEST_F(RefusingListener, ReliableSendsPastTheQueueBoundAreRefusedUntilAcknowledged) {
    NetManagerOptions options = ListenerOptions();
    options.maxQueuedBytes = 2000;
    manager.reset();
    Start(options);
    RawEndpoint client;
    client.SendTo(server, BuildConnectRequest(0, 1000, Key));
    ASSERT_TRUE(client.Receive(1s).has_value());
    ASSERT_TRUE(PollUntil(
        {manager.get()}, [&] { return !events.connected.empty(); }, 2s));
    const NetPeer peer = events.connected[0];

    const Bytes message(1000, 0x42); // three pieces, 1030 bytes with their headers
    EXPECT_EQ(peer.Send(message, DeliveryMethod::ReliableOrdered), SendResult::Queued);
    // 1030 bytes already wait and another 1030 would make 2060, over the 2000 allowed. The bound
    // is shared between the reliable methods, although this message uses a different one.
    EXPECT_EQ(peer.Send(message, DeliveryMethod::ReliableUnordered), SendResult::QueueFull);
    EXPECT_EQ(peer.Send(Bytes(100, 1), DeliveryMethod::Unreliable), SendResult::Queued) << "only reliable bytes wait";
    EXPECT_EQ(peer.State(), ConnectionState::Connected);

    // Acknowledged once the three pieces are out (an ack ahead of them would free nothing).
    std::size_t received = 0;
    while (received < 1030) {
        const auto datagram = client.Receive(2s);
        ASSERT_TRUE(datagram.has_value());
        received += datagram->size();
    }
    // Channel 2 is the ordered one. In the bitmap 0x07 sets the three lowest bits, one for each
    // piece.
    client.SendTo(server, Hex("02 00 00 02 07 00 00 00 00 00 00 00 00")); // sequences 0, 1, 2 received
    // The condition itself sends, so it is tried until the acknowledgement has been taken in and
    // the queue has room; the first success ends the wait.
    EXPECT_TRUE(PollUntil(
        {manager.get()}, [&] { return peer.Send(message, DeliveryMethod::ReliableOrdered) == SendResult::Queued; },
        2s));
}

} // namespace
} // namespace rudptest
