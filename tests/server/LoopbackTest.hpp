#pragma once

// The main road over loopback: the server in this process on free ports, the client's real
// facades and transport, polled together with deadlines (no fixed sleeps).
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/RozIzClient.hpp"
#include "server/game/GameServer.hpp"
#include "messaging/ObservedTransport.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace server::testkit {

class LoopbackTest : public ::testing::Test {
public:
    // Free ports, accounts in memory, the cheapest password hashing.
    [[nodiscard]] static game::GameServerSettings TestSettings() {
        game::GameServerSettings settings;
        settings.lobbyPort = 0;
        settings.tablePort = 0;
        settings.databasePath = ":memory:";
        settings.hashLimits = accounts::PasswordHashLimits::Minimum();
        return settings;
    }

protected:
    using Clock = std::chrono::steady_clock;

    explicit LoopbackTest(game::GameServerSettings settings = TestSettings()) : server(std::move(settings)) {}

    // Sees each push a facade gets, before the facade handles it.
    using PushObserver = std::function<void(RozIz::Libs::RozIzClient& client, const std::optional<std::string>& route,
                                            const Kestrum::NodeRef& body)>;

    // A facade on the port, polled until connected; its pushes are shown to `observe` too.
    RozIz::Libs::RozIzClient& Connect(std::uint16_t port, PushObserver observe = {}) {
        RozIz::Libs::FacadeWiring wiring;
        wiring.makeTransport = RozIz::Libs::LiteNetClient::Factory();
        // The facade is made after its transport: the observer learns which one it is then.
        const auto made = std::make_shared<RozIz::Libs::RozIzClient*>(nullptr);
        if (observe) {
            wiring.makeTransport = RozIz::Libs::ObservedTransport::Wrap(
                std::move(wiring.makeTransport),
                [made, observe](const std::optional<std::string>& route, const Kestrum::NodeRef& body) {
                    observe(**made, route, body);
                });
        }
        auto& client =
            *clients.emplace_back(std::make_unique<RozIz::Libs::RozIzClient>(false, "127.0.0.1", port, wiring));
        *made = &client;
        EXPECT_TRUE(PumpUntil([&] { return client.Connected(); }));
        return client;
    }

    // Polls the server and every client until done or the limit passes.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& done,
                                 std::chrono::milliseconds limit = std::chrono::seconds(3)) {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            Pump();
        }
        return true;
    }
    void Pump() {
        server.Poll();
        for (auto& client : clients) {
            client->Update();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Sends with `send` and waits for the reply it hands to its callback.
    Kestrum::NodeRef Await(const std::function<void(RozIz::Libs::NodeCallback)>& send) {
        std::optional<Kestrum::NodeRef> reply;
        send([&](const Kestrum::NodeRef& node) { reply = node; });
        EXPECT_TRUE(PumpUntil([&] { return reply.has_value(); }));
        return reply.value_or(Kestrum::NodeRef());
    }
    // The same for a request whose callback takes no argument.
    bool AwaitDone(const std::function<void(RozIz::Libs::Callback)>& send) {
        bool done = false;
        send([&] { done = true; });
        return PumpUntil([&] { return done; });
    }

    game::GameServer server;
    std::vector<std::unique_ptr<RozIz::Libs::RozIzClient>> clients;
};

} // namespace server::testkit
