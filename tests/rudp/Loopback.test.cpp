// Two managers on loopback, directly or through the lossy link: delivery guarantees of each
// method, the ack rule on the wire, fragments, IPv6.

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

#include "tests/rudp/LossyLink.hpp"
#include "tests/rudp/TestKit.hpp"

namespace rudptest {
namespace {

using namespace std::chrono_literals;

// Runs a server and a client manager in one process over loopback and checks what their listeners
// see. A test sends numbered messages whose bytes can be rebuilt from their number; the server's
// listener echoes them with the same method and the client's listener records the echoes, so one
// round trip covers both directions. Events reach the listeners through polling, so a test has to
// keep polling the server for echoes to come back. Where loss is wanted, a LossyLink stands in
// between and the client connects to the link's address instead of the server's.
constexpr char Key[] = "ABCDE";

// Builds a payload that can be verified without a stored copy: the first four bytes hold the
// index, lowest byte first, and the rest follow from index and position. Message(1, 40) starts
// with 1, 0, 0, 0, and its byte 4 is 131 + 28 = 159. The pattern repeats every 256 indices, so the
// stored index is what tells message 0 from message 256.
Bytes Message(std::uint32_t index, std::size_t size) {
    Bytes message(size);
    for (std::size_t i = 0; i < size; ++i)
        message[i] = static_cast<std::uint8_t>(index * 131 + i * 7);
    // Runs after the pattern so that the index overwrites it; a size below four keeps just the
    // index's low bytes.
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        message[i] = static_cast<std::uint8_t>(index >> (8 * i));
    return message;
}

// Reads back the index that Message stored. The payload must have at least four bytes, as the
// length is not checked here.
std::uint32_t IndexOf(std::span<const std::uint8_t> message) {
    std::uint32_t index = 0;
    for (std::size_t i = 0; i < 4; ++i)
        index |= static_cast<std::uint32_t>(message[i]) << (8 * i);
    return index;
}

// Rebuilds the expected payload from the index and length found in the message itself. It says
// nothing about lost or repeated messages, which need a separate check of counts and order.
bool Intact(std::span<const std::uint8_t> message) {
    const Bytes expected = Message(IndexOf(message), message.size());
    return std::equal(expected.begin(), expected.end(), message.begin(), message.end());
}

// What one side received of `count` ReliableOrdered messages numbered 0.. and `count`
// ReliableUnordered ones numbered count..: each exactly once, the ordered ones in order.
void ExpectExactlyOnceOrderedInOrder(const std::vector<RecordingListener::Receive>& received, std::uint32_t count) {
    std::vector<std::uint32_t> ordered;
    // A multiset keeps repeats, so a message delivered twice raises the size instead of vanishing
    // as it would in a set.
    std::multiset<std::uint32_t> unordered;
    for (const auto& item : received) {
        ASSERT_TRUE(Intact(item.message.Payload()));
        if (item.message.method == DeliveryMethod::ReliableOrdered) ordered.push_back(IndexOf(item.message.Payload()));
        if (item.message.method == DeliveryMethod::ReliableUnordered) unordered.insert(IndexOf(item.message.Payload()));
    }
    // The size is checked before the loop indexes the vector. A failed ASSERT leaves this helper,
    // not the calling test, which goes on.
    ASSERT_EQ(ordered.size(), count);
    for (std::uint32_t i = 0; i < count; ++i)
        ASSERT_EQ(ordered[i], i);
    // The right size plus exactly one of each number leaves no room for a duplicate or a stray.
    // With count 250 the numbers are 250 to 499.
    ASSERT_EQ(unordered.size(), count);
    for (std::uint32_t i = 0; i < count; ++i)
        ASSERT_EQ(unordered.count(count + i), 1u);
}

// Echoes messages up to echoLimit bytes with the same method, and records everything.
class EchoListener final : public RecordingListener {
public:
    void OnNetworkReceive(const NetPeer& peer, ReceivedMessage& message) override {
        // The message comes as a mutable reference, so the echo reads the payload before the base
        // class gets hold of it. Larger messages are recorded but not echoed.
        if (message.Payload().size() <= echoLimit) (void)peer.Send(message.Payload(), message.method);
        RecordingListener::OnNetworkReceive(peer, message);
    }
    std::size_t echoLimit = 64 * 1024;
};

class LoopbackPair : public ::testing::Test {
protected:
    void SetUp() override {
        NetManagerOptions serverOptions;
        serverOptions.acceptConnections = true;
        serverOptions.connectionKey = Key;
        serverOptions.bindAddressV4 = "127.0.0.1";
        serverOptions.bindAddressV6 = "::1";
        server = std::make_unique<NetManager>(serverEvents, serverOptions);
        client = std::make_unique<NetManager>(clientEvents);
        ASSERT_TRUE(server->Start());
        ASSERT_TRUE(client->Start());
    }

    // Connects the client and keeps the peer for the test to send with. Connect returning a peer
    // means just that the attempt has begun; the connected event completes it. The ten seconds
    // leave time for repeated requests when the address is a lossy link.
    void ConnectVia(const Address& address) {
        const ConnectResult result = client->Connect(address, Key);
        ASSERT_TRUE(result) << result.error;
        peer = *result.peer;
        ASSERT_TRUE(Poll([&] { return !clientEvents.connected.empty(); }, 10s));
        EXPECT_EQ(peer.State(), ConnectionState::Connected);
    }

    // Polls both managers until done holds or the timeout passes. The server needs polling as
    // well, because its echoes are sent from its receive callback.
    bool Poll(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
        return PollUntil({server.get(), client.get()}, done, timeout);
    }

    Address ServerAddress() const { return Loopback(server->LocalPort()); }

    // The listeners are declared before the managers built on them, so they are destroyed after
    // them.
    EchoListener serverEvents;
    RecordingListener clientEvents;
    std::unique_ptr<NetManager> server;
    std::unique_ptr<NetManager> client;
    NetPeer peer;
};

// Message i travels with methods[i], so an echo's index tells which label it must carry: index 3
// has to come back as ReliableOrdered. Echoes are looked up by index because different methods
// have no common order.
TEST_F(LoopbackPair, EveryMethodArrivesWithItsOwnLabel) {
    ConnectVia(ServerAddress());
    const std::vector<DeliveryMethod> methods{DeliveryMethod::Unreliable, DeliveryMethod::ReliableUnordered,
                                              DeliveryMethod::Sequenced, DeliveryMethod::ReliableOrdered,
                                              DeliveryMethod::ReliableSequenced};
    for (std::uint32_t i = 0; i < methods.size(); ++i)
        ASSERT_EQ(peer.Send(Message(i, 40), methods[i]), SendResult::Queued);
    ASSERT_TRUE(Poll([&] { return clientEvents.received.size() == methods.size(); }, 3s));
    for (const auto& echo : clientEvents.received) {
        EXPECT_EQ(echo.message.method, methods.at(IndexOf(echo.message.Payload())));
        EXPECT_TRUE(Intact(echo.message.Payload()));
    }
}

// Queues twenty messages on the stopping side before its first poll, then stops the manager from
// within the first callback. The other nineteen must not be delivered, neither by the rest of that
// poll nor by the next one.
TEST_F(LoopbackPair, NoCallbackRunsAfterStopInsideACallback) {
    class StopOnFirst final : public EventListener {
    public:
        void OnNetworkReceive(const NetPeer& /*peer*/, ReceivedMessage& /*message*/) override {
            ++calls;
            if (manager != nullptr) manager->Stop(true);
        }
        NetManager* manager = nullptr;
        int calls = 0;
    } stopper;
    NetManager stopping(stopper);
    stopper.manager = &stopping;
    // The hook runs on the receive thread just before each message is queued.
    std::atomic<int> decoded{0};
    // Counts messages as they are decoded, which shows their arrival without polling the manager
    // under test. The counter is atomic because the hook and the test run on different threads.
    stopping.SetDecodeHook([&decoded](std::span<const std::uint8_t>) -> std::any {
        ++decoded;
        return {};
    });
    ASSERT_TRUE(stopping.Start());
    const ConnectResult result = stopping.Connect(ServerAddress(), Key);
    ASSERT_TRUE(result);
    // Just the server is polled here and in the later wait, so no callback of the stopping manager
    // can run early.
    ASSERT_TRUE(PollUntil(
        {server.get()}, [&] { return !serverEvents.connected.empty(); }, 3s));
    constexpr int Count = 20;
    for (std::uint32_t i = 0; i < Count; ++i)
        (void)serverEvents.connected[0].Send(Message(i, 50), DeliveryMethod::ReliableOrdered);
    // Wait until all of them have arrived on the stopping side, then deliver them by polling.
    ASSERT_TRUE(PollUntil(
        {server.get()}, [&] { return decoded.load() == Count; }, 3s));
    stopping.PollEvents();
    stopping.PollEvents();
    EXPECT_EQ(stopper.calls, 1);
    EXPECT_FALSE(stopping.IsRunning());
}

// The key differs from the server's in its last character alone, so a check of length or prefix
// would let it through. Connect still succeeds, and the refusal arrives later as a disconnect
// event, with no connected event on either side.
TEST_F(LoopbackPair, AWrongKeyIsRejected) {
    const ConnectResult result = client->Connect(ServerAddress(), "ABCDF");
    ASSERT_TRUE(result);
    ASSERT_TRUE(Poll([&] { return !clientEvents.disconnected.empty(); }, 3s));
    EXPECT_EQ(clientEvents.disconnected[0].info.reason, DisconnectReason::ConnectionRejected);
    EXPECT_TRUE(clientEvents.connected.empty());
    EXPECT_TRUE(serverEvents.connected.empty());
}

TEST_F(LoopbackPair, DecodeHookRunsOnTheReceiveThreadAndItsResultTravels) {
    const auto pollingThread = std::this_thread::get_id();
    // Installed on the client, so it decodes the echoes. The result pairs whether the hook ran off
    // the polling thread with the index it read; a payload of seven bytes makes it throw.
    client->SetDecodeHook([pollingThread](std::span<const std::uint8_t> payload) -> std::any {
        if (payload.size() == 7) throw std::runtime_error("undecodable");
        return std::make_pair(std::this_thread::get_id() != pollingThread, IndexOf(payload));
    });
    ConnectVia(ServerAddress());
    ASSERT_EQ(peer.Send(Message(5, 3000), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    // Seven bytes trigger the throw. Both messages are ReliableOrdered, so the 3000-byte echo is
    // received[0] and this one received[1].
    ASSERT_EQ(peer.Send(Message(6, 7), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    ASSERT_TRUE(Poll([&] { return clientEvents.received.size() == 2; }, 3s));
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing, so the next line can report it.
    const auto* decoded = std::any_cast<std::pair<bool, std::uint32_t>>(&clientEvents.received[0].message.decoded);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(decoded->first);
    EXPECT_EQ(decoded->second, 5u);
    // A hook that throws leaves the message without a result, and is counted.
    EXPECT_FALSE(clientEvents.received[1].message.decoded.has_value());
    EXPECT_EQ(clientEvents.received[1].message.Payload().size(), 7u);
    EXPECT_EQ(client->GetStatistics().decodeFailures, 1u);
}

// Calls Connect directly instead of ConnectVia, whose ASSERT would turn a machine without IPv6
// into a failure rather than a skip.
TEST_F(LoopbackPair, ConnectsOverIpv6) {
    const auto v6 = Address::ParseLiteral("::1", server->LocalPort());
    ASSERT_TRUE(v6.has_value());
    const ConnectResult result = client->Connect(*v6, Key);
    if (!result) GTEST_SKIP() << "no IPv6 here: " << result.error;
    ASSERT_TRUE(Poll([&] { return !clientEvents.connected.empty(); }, 3s));
    ASSERT_EQ(result.peer->Send(Message(1, 3000), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    ASSERT_TRUE(Poll([&] { return clientEvents.received.size() == 1; }, 3s));
    EXPECT_TRUE(Intact(clientEvents.received[0].message.Payload()));
}

TEST_F(LoopbackPair, LossReorderAndDuplicatesKeepReliableGuarantees) {
    // A fifth of the datagrams is lost and one in twenty of the rest doubled, in both directions,
    // with delays of up to 20 ms that change their order.
    LossyLink link(ServerAddress(), LinkFaults{0.2, 0.05, 20ms, 42});
    ConnectVia(link.ClientSide());
    // Well above the 64 packets a window holds, so the reliable streams have to move their windows
    // on while packets are being lost.
    constexpr std::uint32_t Count = 250;
    for (std::uint32_t i = 0; i < Count; ++i) {
        ASSERT_EQ(peer.Send(Message(i, 100), DeliveryMethod::ReliableOrdered), SendResult::Queued);
        ASSERT_EQ(peer.Send(Message(Count + i, 60), DeliveryMethod::ReliableUnordered), SendResult::Queued);
    }
    // Waits with >= so that an extra echo ends the wait too; the exact checks below then report
    // it.
    ASSERT_TRUE(Poll([&] { return clientEvents.received.size() >= 2 * Count; }, 20s))
        << clientEvents.received.size() << " echoes";

    // Ordered: exactly once and in order, both on the server and in the echoes.
    {
        SCOPED_TRACE("server");
        ExpectExactlyOnceOrderedInOrder(serverEvents.received, Count);
    }
    {
        SCOPED_TRACE("client");
        ExpectExactlyOnceOrderedInOrder(clientEvents.received, Count);
    }

    // Nothing more arrives later (no duplicates delivered from late resends).
    Poll([] { return false; }, 300ms);
    EXPECT_EQ(clientEvents.received.size(), 2 * Count);
    // These two show that the link really dropped datagrams and saw acks; without them, zero
    // violations could mean that nothing was tested.
    EXPECT_GT(link.Dropped(), 0u);
    EXPECT_GT(link.AcksChecked(), 0u);
    EXPECT_EQ(link.AckRuleViolations(), 0u);
    EXPECT_EQ(client->GetStatistics().acksIgnored, 0u);
    EXPECT_EQ(server->GetStatistics().acksIgnored, 0u);
}

// A client's reliable messages leave inside Send when the window has room. Here the client has
// no logic thread: the test ticks it (for resends and acks), so what reaches the wire between
// its ticks went out at once.
TEST_F(LoopbackPair, MessagesSentAtOnceArriveExactlyOnceAndInOrderThroughALossyLink) {
    // Replaces the client from SetUp with one that does its periodic work just when ManualUpdate
    // is called.
    NetManagerOptions ticked;
    ticked.manualUpdate = true;
    client = std::make_unique<NetManager>(clientEvents, ticked);
    ASSERT_TRUE(client->Start());
    LossyLink link(ServerAddress(), LinkFaults{0.2, 0.05, 20ms, 43});
    auto lastTick = std::chrono::steady_clock::now();
    // Wraps a condition so that each check first ticks the client if 15 ms have passed. Every wait
    // in this test must go through it, or the client would send no resends or acks meanwhile.
    const auto ticking = [&](std::function<bool()> done) {
        return [&, done = std::move(done)] {
            if (std::chrono::steady_clock::now() - lastTick >= 15ms) {
                client->ManualUpdate();
                lastTick = std::chrono::steady_clock::now();
            }
            return done();
        };
    };
    const ConnectResult result = client->Connect(link.ClientSide(), Key);
    ASSERT_TRUE(result) << result.error;
    peer = *result.peer;
    ASSERT_TRUE(Poll(ticking([&] { return !clientEvents.connected.empty(); }), 10s));

    constexpr std::uint32_t Count = 150;
    constexpr std::uint32_t Burst = 20;
    // The burst runs without a tick or poll and stays below the 64-packet window, so twenty sends
    // must add at least twenty datagrams.
    const std::uint64_t sentBefore = client->GetStatistics().datagramsSent;
    for (std::uint32_t i = 0; i < Burst; ++i)
        ASSERT_EQ(peer.Send(Message(i, 100), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    EXPECT_GE(client->GetStatistics().datagramsSent - sentBefore, Burst) << "each left inside Send";
    // The first twenty ordered messages left in the burst, so ordered sending resumes at index 20
    // while the unordered ones run from 150 to 299. The 1 ms polls spread the sends over several
    // ticks.
    for (std::uint32_t i = 0; i < Count; ++i) {
        if (i >= Burst) {
            ASSERT_EQ(peer.Send(Message(i, 100), DeliveryMethod::ReliableOrdered), SendResult::Queued);
        }
        ASSERT_EQ(peer.Send(Message(Count + i, 60), DeliveryMethod::ReliableUnordered), SendResult::Queued);
        (void)Poll(ticking([] { return false; }), 1ms);
    }
    ASSERT_TRUE(Poll(ticking([&] { return clientEvents.received.size() >= 2 * Count; }), 20s))
        << serverEvents.received.size() << " received, " << clientEvents.received.size() << " echoes";
    {
        SCOPED_TRACE("server");
        ExpectExactlyOnceOrderedInOrder(serverEvents.received, Count);
    }
    {
        SCOPED_TRACE("client");
        ExpectExactlyOnceOrderedInOrder(clientEvents.received, Count);
    }
    (void)Poll(ticking([] { return false; }), 300ms);
    // Checked at the server too: a duplicate delivered there would already break the guarantee,
    // whatever became of its echo.
    EXPECT_EQ(serverEvents.received.size(), 2 * Count) << "no late duplicate";
    EXPECT_GT(link.Dropped(), 0u);
    EXPECT_GT(client->GetStatistics().resends, 0u);
    EXPECT_EQ(link.AckRuleViolations(), 0u);
    EXPECT_EQ(client->GetStatistics().acksIgnored, 0u);
    EXPECT_EQ(server->GetStatistics().acksIgnored, 0u);
}

TEST_F(LoopbackPair, FragmentsReassembleThroughALossyLink) {
    LossyLink link(ServerAddress(), LinkFaults{0.1, 0.02, 10ms, 7});
    ConnectVia(link.ClientSide());
    // Keeps the 1 MiB message from being echoed, so the client expects three echoes for four
    // messages.
    serverEvents.echoLimit = 4000;
    // The last small message follows the big one in the same ordered stream, so it cannot be
    // delivered before the whole 1 MiB has been reassembled.
    const std::vector<std::size_t> sizes{3000, 3000, 1024 * 1024, 3000};
    for (std::uint32_t i = 0; i < sizes.size(); ++i) {
        ASSERT_EQ(peer.Send(Message(i, sizes[i]), DeliveryMethod::ReliableOrdered), SendResult::Queued);
    }
    ASSERT_TRUE(
        Poll([&] { return serverEvents.received.size() == sizes.size() && clientEvents.received.size() == 3; }, 30s));
    for (std::uint32_t i = 0; i < sizes.size(); ++i) {
        const auto payload = serverEvents.received[i].message.Payload();
        EXPECT_EQ(IndexOf(payload), i);
        EXPECT_EQ(payload.size(), sizes[i]);
        EXPECT_TRUE(Intact(payload));
        EXPECT_EQ(serverEvents.received[i].message.method, DeliveryMethod::ReliableOrdered);
    }
    for (const auto& echo : clientEvents.received)
        EXPECT_TRUE(Intact(echo.message.Payload()));
    EXPECT_EQ(link.AckRuleViolations(), 0u);
    EXPECT_EQ(server->GetStatistics().droppedFragmentLimit, 0u);
}

} // namespace
} // namespace rudptest
