#pragma once

// One server port over loopback, with the client's real transport and a raw reliable-UDP peer
// for frames no client would send. The port's own timers run on a clock the test moves.
#include "messaging/LiteNetClient.hpp"
#include "messaging/codec/JSONCodec.hpp"
#include "platform/rudp/Clock.hpp"
#include "server/net/LiteNetServer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace server::net::testkit {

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
        options.clock = timers;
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
    // The server's own timers (sign-in deadline, log summaries); the transport keeps real time.
    std::shared_ptr<platform::rudp::ManualClock> timers = std::make_shared<platform::rudp::ManualClock>();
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

} // namespace server::net::testkit
