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

constexpr char Key[] = "ABCDE";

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
        options.manualUpdate = true;
        options.ipv6 = false;
        manager = std::make_unique<NetManager>(events, options);
        ASSERT_TRUE(manager->Start());
    }
    // One 15-ms tick; gives the receive thread a moment for anything already in flight.
    void Tick() {
        clock->Advance(15ms);
        manager->ManualUpdate();
        manager->PollEvents();
    }
    NetPeer ConnectToRemote() {
        const ConnectResult result = manager->Connect(remote.LocalAddress(), Key);
        EXPECT_TRUE(result) << result.error;
        return result.peer.value_or(NetPeer{});
    }
    // Plays a server that accepts the first request; the request it answered.
    Bytes AcceptFirstRequest(std::uint8_t number = 0) {
        Address from;
        auto request = remote.Receive(2s, &from);
        EXPECT_TRUE(request.has_value());
        if (!request) return {};
        remote.SendTo(from, BuildConnectAccept(ReadConnectRequest(*request)->connectId, number));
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
    while (elapsed < 7s && events.disconnected.empty()) {
        Tick();
        elapsed += 15ms;
        failedAt = elapsed;
    }
    const auto requests = remote.Drain(200ms);
    ASSERT_EQ(requests.size(), 11u);
    for (const Bytes& request : requests)
        EXPECT_EQ(request, requests.front());
    EXPECT_EQ(requests.front().size(), 22u);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::ConnectionFailed);
    EXPECT_GE(failedAt, 5500ms);
    EXPECT_LE(failedAt, 5700ms);
}

TEST_F(ManualClient, SilentServerTimesOutAfterFiveSeconds) {
    const NetPeer peer = ConnectToRemote();
    AcceptFirstRequest();
    EXPECT_EQ(peer.State(), ConnectionState::Connected);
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
    EXPECT_GE(std::count_if(sent.begin(), sent.end(), [](const Bytes& d) { return d[0] == 0x03; }), 4);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Bytes& d) { return d[0] == 0x07; }), 0);
}

TEST_F(ManualClient, InvalidProtocolReplyEndsTheAttempt) {
    (void)ConnectToRemote();
    Address from;
    ASSERT_TRUE(remote.Receive(2s, &from).has_value());
    remote.SendTo(from, Hex("12"));
    ASSERT_TRUE(PollUntil(
        {manager.get()}, [&] { return !events.disconnected.empty(); }, 2s));
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::InvalidProtocol);
}

TEST_F(ManualClient, AcceptedNumberGoesIntoEveryHeader) {
    const NetPeer peer = ConnectToRemote();
    AcceptFirstRequest(2);
    ASSERT_EQ(peer.Send(Hex("AA BB"), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    Tick();
    const auto frame = remote.Receive(1s);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(ToHex(*frame), "41 00 00 02 AA BB");
}

TEST_F(ManualClient, StopSendsOneNineByteDisconnect) {
    (void)ConnectToRemote();
    const Bytes request = AcceptFirstRequest();
    manager->Stop(true);
    const auto sent = remote.Drain(200ms);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ToHex(sent[0]), "07 " + ToHex(std::span(request).subspan(5, 8)));
}

TEST(ConnectAddress, UnresolvableHostGivesInvalidAddress) {
    RecordingListener events;
    NetManager manager(events);
    ASSERT_TRUE(manager.Start());
    const ConnectResult result = manager.Connect("", 5000, Key);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Invalid address: ");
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
    std::optional<Bytes> Ask(const Bytes& datagram) {
        client.SendTo(server, datagram);
        return client.Receive(1s);
    }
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
    EXPECT_EQ(ToHex(Ask(request).value()), "06 E8 03 00 00 00 00 00 00 00 00");
    EXPECT_EQ(ToHex(Ask(request).value()), "06 E8 03 00 00 00 00 00 00 00 00");
    Poll(50ms);
    EXPECT_EQ(events.connected.size(), 1u);
    EXPECT_EQ(manager->PeerCount(), 1u);
}

TEST_F(Listener, RejectsAWrongKeyUntilShutdownOk) {
    for (const std::string& key : {std::string("ABCDF"), std::string("abcde"), std::string()}) {
        SCOPED_TRACE(key);
        RawEndpoint rejected;
        rejected.SendTo(server, BuildConnectRequest(0, 2000, key));
        const auto first = rejected.Receive(1s);
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(ToHex(*first), "07 D0 07 00 00 00 00 00 00");
        // Resent every 300 ms until answered.
        const auto again = rejected.Receive(1s);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *first);
        rejected.SendTo(server, Hex("10"));
        Poll(20ms);
        (void)rejected.Drain(50ms);
        EXPECT_TRUE(rejected.Drain(400ms).empty());
    }
    EXPECT_TRUE(events.connected.empty());
}

TEST_F(Listener, AnswersAnotherProtocolIdWithInvalidProtocol) {
    for (const std::int32_t protocol : {8, 10}) {
        SCOPED_TRACE(protocol);
        Bytes request = BuildConnectRequest(0, 3000, Key);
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
    EXPECT_EQ(ToHex(*accept), "06 E9 03 00 00 00 00 00 00 01 00");
    Poll(50ms);
    ASSERT_EQ(events.connected.size(), 2u);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::RemoteConnectionClose);
    EXPECT_EQ(events.disconnected[0].peer, events.connected[0]);
    EXPECT_EQ(manager->PeerCount(), 1u);
}

TEST_F(Listener, ClientCloseGetsShutdownOkAndAnEvent) {
    ASSERT_TRUE(Ask(BuildConnectRequest(0, 1000, Key)).has_value());
    Poll(20ms);
    EXPECT_EQ(ToHex(Ask(BuildDisconnect(0, 1000, {}, 508)).value()), "10");
    Poll(50ms);
    ASSERT_EQ(events.disconnected.size(), 1u);
    EXPECT_EQ(events.disconnected[0].info.reason, DisconnectReason::RemoteConnectionClose);
}

TEST_F(Listener, UnknownSendersGetPeerNotFoundAndItsConfirmation) {
    EXPECT_EQ(ToHex(Ask(Hex("01 00 00 02 AA")).value()), "11");
    EXPECT_EQ(ToHex(Ask(BuildPeerNotFoundCheck(0, 77)).value()), ToHex(BuildPeerNotFoundCheck(1, 77)));
    EXPECT_EQ(ToHex(Ask(BuildDisconnect(0, 77, {}, 508)).value()), "10");
    EXPECT_EQ(manager->PeerCount(), 0u);
}

} // namespace
} // namespace rudptest
