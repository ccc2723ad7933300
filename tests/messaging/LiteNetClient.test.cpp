// The real transport over loopback, against a reliable-UDP listener that speaks the envelope.
#include "messaging/LiteNetClient.hpp"

#include "messaging/MessageIds.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/rudp/NetManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace RozIz::Libs {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using platform::rudp::DeliveryMethod;
using platform::rudp::NetPeer;

// Both ends use this key: the listener as its connectionKey, the client as its constructor
// argument.
constexpr std::string_view Key = "RozIz";

// A listener that answers "ping" with the server's time, and can push frames or raw bytes.
class PingServer final : private platform::rudp::EventListener {
public:
    // Port 0 lets the system pick a free port, so parallel runs do not collide. Port() must be
    // read after this start, which the constructor ensures.
    PingServer() : manager_(*this, Options()) { EXPECT_TRUE(manager_.Start(0)); }

    [[nodiscard]] int Port() const { return manager_.LocalPort(); }
    [[nodiscard]] bool HasClient() const { return client_.has_value(); }
    void Poll() { manager_.PollEvents(); }
    void Stop() { manager_.Stop(true); }

    void SendFrame(const NodeRef& envelope) {
        // The lease has to stay in a named variable: Content() is passed on as a span, and the
        // buffer behind it must live until SendBytes returns.
        const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*envelope);
        SendBytes(frame->Content());
    }
    void SendBytes(std::span<const std::uint8_t> bytes) {
        // ASSERT leaves only this function when no client is connected. The test goes on, but is
        // marked as failed.
        ASSERT_TRUE(client_.has_value());
        (void)client_->Send(bytes, DeliveryMethod::ReliableOrdered);
    }

    std::vector<NodeRef> received;
    std::vector<DeliveryMethod> methods;

private:
    static platform::rudp::NetManagerOptions Options() {
        platform::rudp::NetManagerOptions options;
        options.acceptConnections = true;
        options.connectionKey = std::string(Key);
        options.bindAddressV4 = "127.0.0.1";
        options.ipv6 = false;
        return options;
    }

    void OnPeerConnected(const NetPeer& peer) override { client_ = peer; }

    // Each envelope is recorded together with its delivery method, so received[i] and methods[i]
    // describe the same message. Only "ping" is answered; other routes, such as "shoot", are just
    // recorded.
    void OnNetworkReceive(const NetPeer&, platform::rudp::ReceivedMessage& message) override {
        const NodeRef envelope = Kestrum::JSON::LoadFromQuickLzBytes(message.Payload());
        received.push_back(envelope);
        methods.push_back(message.method);
        if (envelope["route"] == "ping") {
            auto reply = JSONObject::Make();
            auto data = JSONObject::Make();
            // The value is larger than 32 bits can hold, so a reply read through a narrower
            // integer would not compare equal in the test.
            data->Add("time", std::int64_t{1'700'000'000'123});
            reply->Add("data", data);
            reply->Add("route", "ping");
            // The reply repeats the id of the request, which is how the client finds the callback
            // that is waiting for it.
            reply->Add("msgId", envelope["msgId"]->AsInt());
            SendFrame(reply);
        }
    }

    // Declared before manager_, so it is built first and destroyed last; the manager reports
    // events to this object and OnPeerConnected writes here.
    std::optional<NetPeer> client_;
    platform::rudp::NetManager manager_;
};

// Polls both ends until the condition holds or two seconds pass.
[[nodiscard]] bool PollUntil(PingServer& server, LiteNetClient& client, const std::function<bool()>& done) {
    // A steady clock keeps the limit at two seconds even if the system time is changed during the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // The condition is tested before the deadline and before any polling, so one that already
    // holds returns true at once. Both ends are then polled in turn on the calling thread, since
    // neither would make progress if only the other were served.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        server.Poll();
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class LiteNetClientTest : public ::testing::Test {
protected:
    // The client needs the listener's port, so server must stay declared above client: members are
    // built in declaration order, whatever the order in this list.
    LiteNetClientTest() : client("127.0.0.1", server.Port(), Key) {
        // Waiting for both sides matters. The client may count itself connected before the
        // listener has stored its peer, and SendBytes needs that peer.
        EXPECT_TRUE(PollUntil(server, client, [&] { return client.Connected() && server.HasClient(); }));
        client.OnPush = [this](const std::optional<std::string>& route, const NodeRef& data) {
            pushes.emplace_back(route.value_or("<none>"), data);
        };
        client.OnDisconnect = [this] { ++disconnects; };
    }

    PingServer server;
    LiteNetClient client;
    std::vector<std::pair<std::string, NodeRef>> pushes;
    int disconnects = 0;
};

TEST_F(LiteNetClientTest, RequestGetsItsReplyOnceOverTheWire) {
    // Peek shows the id that the next request will take, without using it up, so it has to be read
    // before Request.
    const int id = MessageIds::Peek();
    std::vector<std::int64_t> times;
    // The body is a null node here, and the envelope checked below carries it as an empty object,
    // "data":{}.
    client.Request("ping", NodeRef(), [&](const NodeRef& data) { times.push_back(data["time"]->AsLong()); });
    ASSERT_TRUE(PollUntil(server, client, [&] { return !times.empty(); }));
    // Comparing the whole vector checks the value and also that the callback ran a single time.
    EXPECT_EQ(times, std::vector<std::int64_t>{1'700'000'000'123});

    ASSERT_EQ(server.received.size(), 1U);
    EXPECT_EQ(server.received[0].ToString(), "{\"data\":{},\"route\":\"ping\",\"msgId\":" + std::to_string(id) + "}");
    EXPECT_EQ(server.methods[0], DeliveryMethod::ReliableOrdered);
}

TEST_F(LiteNetClientTest, NotificationsTravelUnorderedWithIdZero) {
    auto body = JSONObject::Make();
    body->Add("rad", 1.5F);
    client.Notify("shoot", body);
    ASSERT_TRUE(PollUntil(server, client, [&] { return !server.received.empty(); }));
    // Id zero means that no reply is awaited; the request test above checks the id taken from
    // MessageIds instead.
    EXPECT_EQ(server.received[0]["msgId"]->AsInt(), 0);
    EXPECT_EQ(server.methods[0], DeliveryMethod::ReliableUnordered);
}

TEST_F(LiteNetClientTest, BadFramesAreDroppedAndTheNextPushArrives) {
    const std::vector<std::uint8_t> junk = {0x46, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x02};
    // The bytes go out raw, without the packing that SendFrame applies. They share the reliable
    // ordered channel with the good frame sent next, so once that push has arrived, the junk has
    // already been handled.
    server.SendBytes(junk);
    auto push = JSONObject::Make();
    auto data = JSONObject::Make();
    data->Add("playerId", "alice");
    push->Add("data", data);
    push->Add("route", "OnChat");
    push->Add("msgId", 0);
    server.SendFrame(push);
    ASSERT_TRUE(PollUntil(server, client, [&] { return !pushes.empty(); }));
    // A single entry shows that the junk neither reached OnPush as a push of its own nor cost the
    // connection.
    ASSERT_EQ(pushes.size(), 1U);
    EXPECT_EQ(pushes[0].first, "OnChat");
    EXPECT_EQ(pushes[0].second["playerId"]->Value(), "alice");
}

TEST_F(LiteNetClientTest, ServerStopIsOneDisconnectAndRequestsAreThenDropped) {
    server.Stop();
    ASSERT_TRUE(PollUntil(server, client, [&] { return disconnects > 0; }));
    EXPECT_FALSE(client.Connected());
    bool called = false;
    client.Request("ping", NodeRef(), [&](const NodeRef&) { called = true; });
    // The extra updates give a second disconnect report, or a late call of the dropped request's
    // callback, the chance to show up before the counts are checked.
    for (int i = 0; i < 20; ++i) {
        client.Update();
    }
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(called);
}

TEST_F(LiteNetClientTest, DisposeInsideACallbackStopsTheRestOfTheFrame) {
    int replies = 0;
    // Both requests are sent before any polling. The first reply disposes of the client from
    // inside its own callback, so the client must still be able to return from that callback and
    // then skip whatever else is waiting.
    client.Request("ping", NodeRef(), [&](const NodeRef&) {
        ++replies;
        client.Dispose();
    });
    client.Request("ping", NodeRef(), [&](const NodeRef&) { ++replies; });
    ASSERT_TRUE(PollUntil(server, client, [&] { return replies > 0; }));
    // Both ends go on being polled, so a second reply still on its way would raise the count to 2
    // if the disposed client delivered it.
    for (int i = 0; i < 20; ++i) {
        server.Poll();
        client.Update();
    }
    EXPECT_EQ(replies, 1);
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(disconnects, 0) << "no callback after Dispose";
}

TEST(LiteNetClientAddress, UnresolvableHostFailsTheConstruction) {
    try {
        // The .invalid top-level domain is reserved and never resolves, so the result does not
        // depend on the network the test runs in.
        LiteNetClient client("no-such-host.invalid", 7777, Key);
        FAIL() << "constructed";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid address: no-such-host.invalid");
    }
    // The factory turns the same failure into a null pointer instead of letting the exception out,
    // so its callers have to test the result.
    EXPECT_EQ(LiteNetClient::Factory()(TransportEndpoint{"no-such-host.invalid", 7777, std::string(Key)}), nullptr);
}

} // namespace
} // namespace RozIz::Libs
