// The server's port over loopback: requests, notifications, pushes, bad frames, removal.
#include "LiteNetServerTest.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace server::net {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::LiteNetClient;

using testkit::Key;
using testkit::LiteNetServerTest;
using testkit::RawPeer;

// Drives a server port over loopback with the client's transport and, for malformed input, a raw
// peer. The fixture's PollUntil updates the server, the clients and the raw peers in turn until a
// condition holds or its limit passes, while the server's callbacks record what they saw in
// vectors the tests compare. Connect also sends a "hello" request to learn the client's id, so
// that request is counted too.
TEST_F(LiteNetServerTest, RequestsAreAnsweredAndNotificationsDelivered) {
    LiteNetClient& client = Connect();
    auto body = JSONObject::Make();
    body->Add("n", std::int32_t{42});
    std::optional<std::string> echoed;
    client.Request("echo", body, [&](const NodeRef& data) { echoed = data.ToString(); });
    client.Notify("shoot", NodeRef());
    // A notification has no reply, so only the server's record shows it; waiting for both lets
    // either come first.
    ASSERT_TRUE(PollUntil([&] { return echoed.has_value() && !notifications.empty(); }));
    EXPECT_EQ(*echoed, R"({"n":42})");
    EXPECT_EQ(notifications[0].route, "shoot");
    EXPECT_EQ(notifications[0].client, ids[0]);
}

TEST_F(LiteNetServerTest, BadFramesAreDroppedAndCountedAndTheNextOneArrives) {
    auto& peer = *raw.emplace_back(std::make_unique<RawPeer>(server->Port()));
    ASSERT_TRUE(PollUntil([&] { return peer.Connected() && server->ClientCount() == 1; }));

    const std::vector<std::uint8_t> junk = {0x46, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x02};
    peer.Send(junk);
    peer.Send(std::vector<std::uint8_t>{}); // an empty message
    peer.SendTree(Kestrum::JSON::Parse("[1,2,3]"));
    peer.SendTree(Kestrum::JSON::Parse(R"({"route":"ping","msgId":-5})"));
    peer.SendTree(Kestrum::JSON::Parse(R"({"data":{},"route":"ping","msgId":3})"));
    // The valid ping goes last on the ordered channel, so once it is seen the four messages before
    // it have been handled and the counters are final.
    ASSERT_TRUE(PollUntil([&] { return !requests.empty(); }));
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].route, "ping");
    EXPECT_EQ(server->Counters().framesDropped, 2U);
    // The array and the negative msgId are readable JSON but not usable envelopes, so they count
    // here and not as bad frames.
    EXPECT_EQ(server->Counters().envelopesDropped, 2U);
}

TEST_F(LiteNetServerTest, ConnectionsOverTheAddressBoundAreRefused) {
    NetworkServerOptions options;
    options.maxClientsPerAddress = 1;
    // Replaces the server the fixture's constructor made, so it has to come before the first
    // Connect.
    Start(options);
    Connect();
    // Built by hand because Connect expects the connection to succeed; it still goes into clients
    // so that PollUntil updates it.
    auto& refused = *clients.emplace_back(std::make_unique<LiteNetClient>("127.0.0.1", server->Port(), Key));
    bool refusedLost = false;
    refused.OnDisconnect = [&] { refusedLost = true; };
    ASSERT_TRUE(PollUntil([&] { return refusedLost; }));
    EXPECT_EQ(server->Statistics().refusedNoRoom, 1U) << "refused at its connect request";
    EXPECT_EQ(server->ClientCount(), 1U);
    EXPECT_TRUE(clients[0]->Connected()) << "the first client keeps its connection";
}

TEST_F(LiteNetServerTest, AWorldPushReachesEachListedClientOnce) {
    Connect();
    Connect();
    Connect();
    // The second client is left out, and an id with no client behind it must not keep the two real
    // ones from their push.
    const std::vector<ClientId> table = {ids[0], ids[2], "no-such-client"};
    server->PushToClientsInWorld(table, "OnShoot", JSONObject::Make(), platform::rudp::DeliveryMethod::ReliableOrdered);
    server->PushToClient(ids[1], "OnChat", JSONObject::Make(), platform::rudp::DeliveryMethod::ReliableUnordered);
    ASSERT_TRUE(PollUntil([&] { return pushes[0].size() == 1 && pushes[1].size() == 1 && pushes[2].size() == 1; }));
    EXPECT_EQ(pushes[0], std::vector<std::string>{"OnShoot"});
    EXPECT_EQ(pushes[1], std::vector<std::string>{"OnChat"});
    EXPECT_EQ(pushes[2], std::vector<std::string>{"OnShoot"});
}

TEST_F(LiteNetServerTest, RemovingAClientEndsItOnceInALaterUpdate) {
    platform::log::Capture log;
    LiteNetClient& client = Connect();
    server->RemoveClient(ids[0]);
    // Removal is deferred: the callback does not run inside RemoveClient but in a later Update.
    EXPECT_TRUE(removed.empty());
    // Sent after the removal but before the server's next update, so it must not reach the request
    // callback.
    client.Request("late", NodeRef(), {});
    ASSERT_TRUE(PollUntil([&] { return !removed.empty() && disconnects[0] > 0; }));
    server->RemoveClient(ids[0]);
    // Here the timeout is the expected result: removing an id that is already gone reports nothing
    // more.
    EXPECT_FALSE(PollUntil([&] { return removed.size() > 1; }, std::chrono::milliseconds(100)));
    EXPECT_EQ(removed, std::vector<ClientId>{ids[0]});
    EXPECT_EQ(requests.size(), 1U) << "only the introduction: frames after the removal are dropped";
    EXPECT_TRUE(log.Contains("client " + ids[0] + " connected from 127.0.0.1:"));
    EXPECT_TRUE(log.Contains("client " + ids[0] + " disconnected (closed by the server)"));
}

TEST_F(LiteNetServerTest, DisposeEndsEveryClientAndTellsThePeers) {
    Connect();
    Connect();
    server->Dispose();
    // Unlike RemoveClient, Dispose runs the removal callbacks itself, with no Update in between.
    // The clients learn of it over the network, so that part is polled for.
    EXPECT_EQ(removed.size(), 2U) << "told at once";
    server->Dispose();
    EXPECT_EQ(removed.size(), 2U);
    ASSERT_TRUE(PollUntil([&] { return disconnects[0] == 1 && disconnects[1] == 1; }));
    EXPECT_EQ(server->ClientCount(), 0U);
}

TEST(LiteNetServerOptions, BadBindAddressesAndTakenPortsFailTheConstruction) {
    NetworkServerOptions options;
    // A host name and an IPv6 address are both refused as arguments; a port in use is a runtime
    // error instead.
    options.bindAddress = "localhost";
    EXPECT_THROW(LiteNetServer{options}, std::invalid_argument);
    options.bindAddress = "::1";
    EXPECT_THROW(LiteNetServer{options}, std::invalid_argument);
    options.bindAddress = "127.0.0.1";
    // Stays alive to the end of the test, so its port is still held when the second server asks
    // for it.
    const LiteNetServer first(options);
    options.port = first.Port();
    EXPECT_THROW(LiteNetServer{options}, std::runtime_error);
}

} // namespace
} // namespace server::net
