// The server's port over loopback, with the client's real transport and a raw reliable-UDP
// peer for frames no client would send.
#include "server/net/LiteNetServer.hpp"

#include "messaging/LiteNetClient.hpp"
#include "messaging/codec/JSONCodec.hpp"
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

constexpr std::string_view Key = "RozIz";

// A reliable-UDP peer that sends whatever bytes it is given.
class RawPeer final : private platform::rudp::EventListener {
public:
    explicit RawPeer(std::uint16_t port) : manager_(*this) {
        EXPECT_TRUE(manager_.Start());
        auto connecting = manager_.Connect("127.0.0.1", port, Key);
        EXPECT_TRUE(connecting);
        peer_ = *connecting.peer;
    }
    void Poll() { manager_.PollEvents(); }
    [[nodiscard]] bool Connected() const { return peer_.State() == platform::rudp::ConnectionState::Connected; }
    void Send(std::span<const std::uint8_t> bytes) {
        (void)peer_.Send(bytes, platform::rudp::DeliveryMethod::ReliableOrdered);
    }
    void SendTree(const NodeRef& tree) {
        const Kestrum::BufferLease frame = Kestrum::SaveToQuickLzBuffer(*tree);
        Send(frame->Content());
    }

private:
    platform::rudp::NetManager manager_;
    platform::rudp::NetPeer peer_;
};

class LiteNetServerTest : public ::testing::Test {
protected:
    LiteNetServerTest() { Start({}); }
    // The server tells its callbacks of every client when it goes: before what they write to.
    ~LiteNetServerTest() override { server.reset(); }

    void Start(NetworkServerOptions options) {
        options.connectionKey = std::string(Key);
        options.port = 0;
        server.reset();
        server = std::make_unique<LiteNetServer>(options);
        server->OnClientRequest = [this](const ClientId& client, std::int32_t msgId, const std::string& route,
                                         const NodeRef& data) {
            requests.push_back({client, route});
            server->ResponseToClient(client, msgId, route, data);
        };
        server->OnClientNotify = [this](const ClientId& client, const std::string& route, const NodeRef&) {
            notifications.push_back({client, route});
        };
        server->OnRemovePeer = [this](const ClientId& client) { removed.push_back(client); };
    }

    // A client transport that has connected and introduced itself with one request, so the
    // test knows its id.
    LiteNetClient& Connect() {
        auto& client = *clients.emplace_back(std::make_unique<LiteNetClient>("127.0.0.1", server->Port(), Key));
        pushes.emplace_back();
        disconnects.push_back(0);
        const std::size_t index = clients.size() - 1;
        client.OnPush = [this, index](const std::optional<std::string>& route, const NodeRef&) {
            pushes[index].push_back(route.value_or(""));
        };
        client.OnDisconnect = [this, index] { ++disconnects[index]; };
        EXPECT_TRUE(PollUntil([&] { return client.Connected(); }));
        const std::size_t before = requests.size();
        client.Request("hello", NodeRef(), {});
        EXPECT_TRUE(PollUntil([&] { return requests.size() > before; }));
        ids.push_back(requests.back().client);
        return client;
    }

    [[nodiscard]] bool PollUntil(const std::function<bool()>& done,
                                 std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            server->Update();
            for (auto& client : clients) {
                client->Update();
            }
            for (auto& peer : raw) {
                peer->Poll();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    struct Seen {
        ClientId client;
        std::string route;
    };
    std::unique_ptr<LiteNetServer> server;
    std::vector<std::unique_ptr<LiteNetClient>> clients;
    std::vector<std::unique_ptr<RawPeer>> raw;
    std::vector<ClientId> ids;
    std::vector<std::vector<std::string>> pushes;
    std::vector<int> disconnects;
    std::vector<Seen> requests;
    std::vector<Seen> notifications;
    std::vector<ClientId> removed;
};

TEST_F(LiteNetServerTest, RequestsAreAnsweredAndNotificationsDelivered) {
    LiteNetClient& client = Connect();
    auto body = JSONObject::Make();
    body->Add("n", std::int32_t{42});
    std::optional<std::string> echoed;
    client.Request("echo", body, [&](const NodeRef& data) { echoed = data.ToString(); });
    client.Notify("shoot", NodeRef());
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
    ASSERT_TRUE(PollUntil([&] { return !requests.empty(); }));
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].route, "ping");
    EXPECT_EQ(server->Counters().framesDropped, 2U);
    EXPECT_EQ(server->Counters().envelopesDropped, 2U);
}

TEST_F(LiteNetServerTest, ConnectionsOverTheAddressBoundAreRefused) {
    NetworkServerOptions options;
    options.maxClientsPerAddress = 1;
    Start(options);
    Connect();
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
    EXPECT_TRUE(removed.empty());
    client.Request("late", NodeRef(), {});
    ASSERT_TRUE(PollUntil([&] { return !removed.empty() && disconnects[0] > 0; }));
    server->RemoveClient(ids[0]);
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
    EXPECT_EQ(removed.size(), 2U) << "told at once";
    server->Dispose();
    EXPECT_EQ(removed.size(), 2U);
    ASSERT_TRUE(PollUntil([&] { return disconnects[0] == 1 && disconnects[1] == 1; }));
    EXPECT_EQ(server->ClientCount(), 0U);
}

TEST(LiteNetServerOptions, BadBindAddressesAndTakenPortsFailTheConstruction) {
    NetworkServerOptions options;
    options.bindAddress = "localhost";
    EXPECT_THROW(LiteNetServer{options}, std::invalid_argument);
    options.bindAddress = "::1";
    EXPECT_THROW(LiteNetServer{options}, std::invalid_argument);
    options.bindAddress = "127.0.0.1";
    const LiteNetServer first(options);
    options.port = first.Port();
    EXPECT_THROW(LiteNetServer{options}, std::runtime_error);
}

} // namespace
} // namespace server::net
