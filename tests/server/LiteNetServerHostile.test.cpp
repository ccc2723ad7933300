// One server port against hostile clients: a client that stops reading, oversized messages
// followed by honest ones, frames that do not decode, connections that never sign in, and a
// flood of wrong-key connect requests.
#include "LiteNetServerTest.hpp"
#include "messaging/codec/QuickLZ.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/rudp/detail/ControlPackets.hpp"
#include "platform/rudp/detail/Socket.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace server::net {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using platform::rudp::Address;
using platform::rudp::DeliveryMethod;
using platform::rudp::detail::UdpSocket;
using testkit::Key;
using testkit::LiteNetServerTest;
using testkit::RawPeer;

using namespace std::chrono_literals;

// Puts one server port under misuse and checks that the cost stays with the connection causing it.
// Hand-written datagrams come from RawSocket, odd messages over a proper connection from RawPeer,
// and LiteNetClient plays the honest client. Sign-in deadlines and log summaries run on a clock
// the tests advance, while the transport keeps real time, so a test moves the clock and then
// updates or polls the server to see the effect.
[[nodiscard]] Address ServerAt(std::uint16_t port) { return Address::V4({127, 0, 0, 1}, port); }

// A bare UDP socket on loopback that speaks only what the test writes by hand.
class RawSocket {
public:
    // Port 0 lets the system choose a free port, so each socket reaches the server from a port of
    // its own.
    RawSocket() : socket_(UdpSocket::Bind(ServerAt(0)).value()) {}
    void Send(std::uint16_t port, std::span<const std::uint8_t> datagram) const {
        EXPECT_EQ(socket_.SendTo(ServerAt(port), datagram), 0);
    }
    // Whether a datagram arrives within the wait.
    [[nodiscard]] bool Hears(std::chrono::milliseconds wait) const {
        const std::array<const UdpSocket*, 1> sockets{&socket_};
        std::vector<std::uint8_t> buffer(2048);
        return UdpSocket::WaitReadable(sockets, static_cast<int>(wait.count())) &&
               socket_.ReceiveFrom(buffer).has_value();
    }

private:
    UdpSocket socket_;
};

// Connects with the key and sends one request, then acknowledges nothing ever again: a
// client that stopped reading (it never sends an ack, so the server's queue towards it grows).
void IntroduceSilently(const RawSocket& socket, std::uint16_t port, const NodeRef& request) {
    // The server's answer is never read: the message follows at once and relies on the connect
    // request being handled first.
    socket.Send(port, platform::rudp::detail::BuildConnectRequest(0, 1000, Key));
    const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*request);
    std::vector<std::uint8_t> packet = {0x01, 0x00, 0x00, 0x02}; // sequence 0 on the ordered channel
    packet.insert(packet.end(), frame->Content().begin(), frame->Content().end());
    socket.Send(port, packet);
}

// Bytes as one QuickLZ frame, whatever they hold.
[[nodiscard]] std::vector<std::uint8_t> Frame(const std::vector<std::uint8_t>& bytes) {
    // Compression may need more room than the input, so the buffer starts with that much spare and
    // is then cut to the size actually written.
    std::vector<std::uint8_t> frame(bytes.size() + Kestrum::QuickLZ::CompressRoom);
    frame.resize(Kestrum::QuickLZ::compress(bytes, frame));
    return frame;
}

// Text that does not compress, so its frame is about as long.
[[nodiscard]] std::string Noise(std::size_t size, std::uint32_t seed) {
    std::string text(size, ' ');
    for (char& c : text) {
        // Unsigned arithmetic wraps, so a seed gives the same text on each run. The letter comes
        // from the top eight bits, as the low bits of such a generator repeat quickly. Seed 1
        // becomes 1,015,568,748; shifted by 24 that is 60, and 60 % 26 = 8 gives 'i'.
        seed = seed * 1664525U + 1013904223U;
        c = static_cast<char>('a' + (seed >> 24) % 26);
    }
    return text;
}

[[nodiscard]] bool Removed(const std::vector<ClientId>& removed, const ClientId& client) {
    return std::ranges::find(removed, client) != removed.end();
}

TEST_F(LiteNetServerTest, AClientThatStopsReadingIsDisconnectedPastItsQueueBound) {
    NetworkServerOptions options;
    options.maxQueuedBytes = 64 * 1024;
    Start(options);
    platform::log::Capture log;
    const RawSocket silent;
    IntroduceSilently(silent, server->Port(), Kestrum::JSON::Parse(R"({"data":{},"route":"hello","msgId":1})"));
    ASSERT_TRUE(PollUntil([&] { return !requests.empty(); }));
    const ClientId id = requests[0].client;

    const std::vector<std::uint8_t> push(1000, 0x46);
    std::size_t pushed = 0;
    // The removal is reported during Update, hence the call in the loop; the cap of 1000 pushes
    // ends it even if the bound never takes effect.
    while (!Removed(removed, id) && pushed < 1000) {
        server->PushToPeer(id, push, DeliveryMethod::ReliableOrdered);
        ++pushed;
        server->Update();
    }
    ASSERT_TRUE(PollUntil([&] { return Removed(removed, id); }));
    // In pushes of 1000 bytes the two limits mean 62 to 67 of them. The bound of 65,536 is passed
    // by the 66th if payload alone counts, and the margin leaves room for whatever else is queued.
    EXPECT_GE(pushed * push.size(), 60U * 1024U) << "the bound, not before";
    EXPECT_LE(pushed * push.size(), 66U * 1024U) << "and not much after";
    EXPECT_EQ(server->Counters().slowReaders, 1U);
    EXPECT_TRUE(log.Contains("client " + id + " does not read: over 65536 bytes queued for it, disconnected"));
}

TEST_F(LiteNetServerTest, AReadingClientTakesFarMoreThanTheBoundOverTime) {
    NetworkServerOptions options;
    options.maxQueuedBytes = 64 * 1024;
    Start(options);
    Connect();
    // Noise keeps the frames near their full size; repetitive text would shrink and the total
    // would stay far below the bound.
    const NodeRef body = Kestrum::JSON::Parse(R"({"n":")" + Noise(1000, 1) + R"("})");
    for (int batch = 0; batch < 16; ++batch) {
        for (int i = 0; i < 16; ++i) {
            server->PushToClient(ids[0], "OnChat", body, DeliveryMethod::ReliableOrdered);
        }
        // Each batch is about 16 KB and is waited for before the next, so the queue drains in
        // between. All 256 pushes at once, about 256 KB, could pass the 64 KiB bound even for a
        // client that reads.
        ASSERT_TRUE(PollUntil([&] { return pushes[0].size() == 16U * (static_cast<std::size_t>(batch) + 1); }));
    }
    EXPECT_TRUE(removed.empty()) << "four times the bound went through, acknowledged as it went";
    EXPECT_EQ(server->Counters().slowReaders, 0U);
}

TEST_F(LiteNetServerTest, AcknowledgedRequestsAreDeliveredAfterOversizedMessages) {
    platform::log::Capture log;
    auto& peer = *raw.emplace_back(std::make_unique<RawPeer>(server->Port()));
    ASSERT_TRUE(PollUntil([&] { return peer.Connected() && server->ClientCount() == 1; }));
    // Three messages over the 64 KiB bound, then requests of several pieces each.
    for (int i = 0; i < 3; ++i) {
        // 100,000 letters of noise stay over 65,536 bytes as a frame, where compressible text
        // could slip under the bound.
        peer.SendTree(Kestrum::JSON::Parse(R"({"data":{"x":")" + Noise(100'000, static_cast<std::uint32_t>(i)) +
                                           R"("},"route":"big","msgId":)" + std::to_string(i + 1) + "}"));
    }
    constexpr int Follow = 6;
    for (int i = 0; i < Follow; ++i) {
        peer.SendTree(Kestrum::JSON::Parse(R"({"data":{"x":")" + Noise(3000, static_cast<std::uint32_t>(10 + i)) +
                                           R"("},"route":"follow","msgId":)" + std::to_string(10 + i) + "}"));
    }
    // The refused messages lie ahead of these on the same ordered channel. If a refusal left a gap
    // in the sequence, the channel would hold back everything behind it and this wait would run
    // out.
    ASSERT_TRUE(PollUntil([&] { return requests.size() == Follow; }, 5s)) << requests.size() << " delivered";
    for (const auto& seen : requests) {
        EXPECT_EQ(seen.route, "follow");
    }
    EXPECT_TRUE(peer.Connected()) << "the connection goes on";
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(server->Statistics().messagesRefused, 3U);
    EXPECT_TRUE(log.Contains(" bytes from client " + requests[0].client + ": over the 65536-byte bound"));
}

TEST_F(LiteNetServerTest, UndecodableFramesAreLoggedWithTheirReasonAtMostOnceAnInterval) {
    NetworkServerOptions options;
    // The five advances below add up to 50 s, past the default sign-in time of 30 s, which would
    // close the connection midway.
    options.signInTimeout = std::chrono::hours(1); // the test's minutes pass anonymously
    Start(options);
    platform::log::Capture log;
    auto& peer = *raw.emplace_back(std::make_unique<RawPeer>(server->Port()));
    ASSERT_TRUE(PollUntil([&] { return peer.Connected() && server->ClientCount() == 1; }));
    std::vector<std::uint8_t> deep;
    for (int i = 0; i < 600; ++i) {
        deep.insert(deep.end(), {0x01, 0x01}); // an array holding one array, 600 deep
    }
    // The innermost array needs its one element too, or the frame would end early and could fail
    // for another reason than its depth.
    deep.push_back(0x0B);
    std::vector<std::uint8_t> crowded = {0x10, 0x00, 0x00, 0x04, 0x00}; // 2^18 nulls, one too many
    crowded.insert(crowded.end(), std::size_t{1} << 18, 0x0B);
    struct Case {
        const char* why;
        std::vector<std::uint8_t> frame;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"nesting over 512", Frame(deep), "Nesting too deep"},
        {"too many nodes", Frame(crowded), "Too many nodes"},
        {"no frame", {0x46, 0xFF, 0xFF, 0x00}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh interval for each case, so that each one gets its own log line instead of being
        // counted into a summary.
        timers->Advance(LiteNetServer::SummaryInterval);
        const std::uint64_t before = server->Counters().framesDropped;
        peer.Send(c.frame);
        ASSERT_TRUE(PollUntil([&] { return server->Counters().framesDropped == before + 1; }));
        // Calling back() on an empty list is undefined, so the test stops here if nothing was
        // logged.
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_NE(log.Lines().back().find("dropped an undecodable frame from client "), std::string::npos);
        EXPECT_NE(log.Lines().back().find(c.reason), std::string::npos) << log.Lines().back();
    }

    // A burst within the interval: one line now, one summing up the rest when it is over.
    const std::size_t lines = log.Lines().size();
    timers->Advance(LiteNetServer::SummaryInterval);
    for (int i = 0; i < 5; ++i) {
        peer.Send(cases[2].frame);
    }
    // Three drops from the cases above plus the five of the burst.
    ASSERT_TRUE(PollUntil([&] { return server->Counters().framesDropped == 8; }));
    EXPECT_EQ(log.Lines().size(), lines + 1);
    timers->Advance(LiteNetServer::SummaryInterval);
    // The summary is written by Update once the interval is over, not by the clock moving. Five
    // frames less the one logged at once leave the 4 it names.
    server->Update();
    EXPECT_TRUE(log.Contains("4 more like this in the last 10 s, the newest: dropped an undecodable frame"));
    EXPECT_EQ(server->ClientCount(), 1U) << "a bad frame costs the frame, not the connection";
}

TEST_F(LiteNetServerTest, ConnectionsThatDoNotSignInInTimeAreClosed) {
    platform::log::Capture log;
    Connect();
    Connect();
    auto& mute = *raw.emplace_back(std::make_unique<RawPeer>(server->Port())); // never sends a request
    ASSERT_TRUE(PollUntil([&] { return mute.Connected() && server->ClientCount() == 3; }));
    // Only this call lifts the deadline. The "hello" that Connect sent is a request but no
    // sign-in, so the second client is closed along with the mute one.
    server->ClientSignedIn(ids[0]);

    // The timers' clock stands still while the clients connect, so all three share one deadline: 1
    // ms short of it nothing happens, and the next millisecond reaches it exactly.
    timers->Advance(NetworkServerOptions{}.signInTimeout - 1ms);
    server->Update();
    EXPECT_TRUE(removed.empty()) << "not before the deadline";
    timers->Advance(1ms);
    // The fixture counts disconnects only for clients made by Connect, so the raw peer is asked
    // directly.
    ASSERT_TRUE(PollUntil([&] { return removed.size() == 2 && disconnects[1] == 1 && !mute.Connected(); }));
    EXPECT_FALSE(Removed(removed, ids[0])) << "signed in: kept";
    EXPECT_TRUE(clients[0]->Connected());
    EXPECT_EQ(server->Counters().lateSignIns, 2U);
    EXPECT_TRUE(log.Contains("client " + ids[1] + " did not sign in within 30 s: closed"));
}

TEST_F(LiteNetServerTest, AWrongKeyFloodLeavesEveryRightKeyClientItsPlace) {
    NetworkServerOptions options;
    // The 200 honest clients fit in 256 places, but not if the 512 wrong-key requests held any
    // number of them, since all share one address.
    options.maxClientsPerAddress = 256; // every client here comes from 127.0.0.1
    Start(options);
    platform::log::Capture log;
    // Twice the bound of clients, from many ports of one address.
    std::vector<RawSocket> flood(16);
    for (std::int64_t i = 0; i < 512; ++i) {
        // The remainder spreads the requests evenly, 32 to each of the 16 sockets, and each
        // request carries a different number from 5000 to 5511.
        flood[static_cast<std::size_t>(i) % flood.size()].Send(
            server->Port(), platform::rudp::detail::BuildConnectRequest(0, 5000 + i, "XXXXX"));
    }
    ASSERT_TRUE(PollUntil([&] { return server->Statistics().refusedWrongKey == 512; }));
    std::size_t answered = 0;
    for (const RawSocket& socket : flood) {
        // Counts sockets that heard anything, not datagrams; the short wait keeps the whole round
        // to some 16 ms.
        answered += socket.Hears(1ms) ? 1 : 0;
    }
    EXPECT_LE(answered, 1U) << "one answer a second for the address";

    std::vector<RawSocket> honest(200);
    for (std::size_t i = 0; i < honest.size(); ++i) {
        honest[i].Send(server->Port(),
                       platform::rudp::detail::BuildConnectRequest(0, 9000 + static_cast<std::int64_t>(i), Key));
    }
    // Each honest request has its own socket, so the count reaches 200 only if none was turned
    // away.
    ASSERT_TRUE(PollUntil([&] { return server->ClientCount() == honest.size(); }));

    timers->Advance(LiteNetServer::SummaryInterval);
    server->Update();
    EXPECT_TRUE(
        log.Contains("refused 512 connect requests in the last 10 s: 512 with a wrong key, 0 over the "
                     "connection bounds"));
    // A second interval with no refusals: the counts of the first must not be reported again.
    timers->Advance(LiteNetServer::SummaryInterval);
    const std::size_t lines = log.Lines().size();
    server->Update();
    EXPECT_EQ(log.Lines().size(), lines) << "nothing new, no line";
}

} // namespace
} // namespace server::net
