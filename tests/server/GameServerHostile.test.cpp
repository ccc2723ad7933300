// The whole server under load a hostile or crowded lobby makes: the address bound on both
// ports, and a burst of sign-ins while the main loop keeps the tables' step.
#include "server/game/GameServer.hpp"

#include "LoopbackTest.hpp"
#include "messaging/FacadeWiring.hpp"
#include "messaging/LiteNetClient.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/accounts/PasswordHasher.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace server::game {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::Libs::LiteNetClient;
using namespace std::chrono_literals;

// Puts a whole server under pressure from many transports at one address, once to see the surplus
// connection refused and once to time the main loop during a burst of sign-ins. The two tests
// drive the server differently: the first polls it from the test thread, the second leaves it to a
// thread of its own. UpdateUntil serves both, with a server pass to call or an empty one.
constexpr std::string_view Key = RozIz::Libs::FacadeWiring::DefaultConnectionKey;

[[nodiscard]] bool UpdateUntil(const std::vector<std::unique_ptr<LiteNetClient>>& clients,
                               const std::function<void()>& serverPass, const std::function<bool()>& done,
                               std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // An empty pass means that another thread runs the server; polling it from here as well
        // would put two threads into it.
        if (serverPass) {
            serverPass();
        }
        for (const auto& client : clients) {
            client->Update();
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

[[nodiscard]] GameServerSettings BoundSettings() {
    GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    settings.maxClientsPerAddress = 2;
    return settings;
}

class AddressBound : public testkit::LoopbackTest {
protected:
    AddressBound() : LoopbackTest(BoundSettings()) {}
};

TEST_F(AddressBound, HoldsOnTheLobbyAndTheTablePortAlike) {
    struct Port {
        const char* name;
        std::uint16_t number;
    };
    for (const Port& port : {Port{"lobby", server.LobbyPort()}, Port{"table", server.TablePort()}}) {
        SCOPED_TRACE(port.name);
        std::vector<std::unique_ptr<LiteNetClient>> transports;
        std::vector<int> lost;
        for (int i = 0; i < 3; ++i) {
            // The reference is to the transport itself, which stays in place when the vector of
            // pointers grows.
            auto& client = *transports.emplace_back(std::make_unique<LiteNetClient>("127.0.0.1", port.number, Key));
            lost.push_back(0);
            // Captures the index and not the element, because a later push_back may move the
            // counters to new memory.
            client.OnDisconnect = [&lost, i] { ++lost[static_cast<std::size_t>(i)]; };
        }
        const auto pass = [this] { server.Poll(); };
        // Waiting for the third client's loss comes first; only then does it mean something that
        // the other two are still connected.
        ASSERT_TRUE(UpdateUntil(transports, pass, [&] { return lost[2] == 1; })) << "the third is refused";
        EXPECT_TRUE(transports[0]->Connected());
        EXPECT_TRUE(transports[1]->Connected());
        EXPECT_FALSE(transports[2]->Connected());
        EXPECT_EQ(lost[0] + lost[1], 0);
    }
}

// A password cost for which one hash takes longer than the step gap allowed, so that a single
// hash on the main loop would show; as cheap as that allows, so the burst stays short.
[[nodiscard]] accounts::PasswordHashLimits OutlastingLimits(std::chrono::milliseconds bound) {
    accounts::PasswordHashLimits limits{.opsLimit = 1, .memLimit = 16U * 1024U * 1024U};
    // Doubles the cost until one hash is slow enough. If a hash took 10 ms at cost 1 and grew in
    // step, the times would be 10, 20, 40 and 80 ms, and the search would end at cost 8. At 256 it
    // stops and returns that cost untimed.
    while (limits.opsLimit < 256) {
        const auto start = std::chrono::steady_clock::now();
        static_cast<void>(accounts::PasswordHasher(limits).Hash("calibrate-1"));
        // Asks for a fifth more than the bound, 60 ms for 50 ms, so that a somewhat faster hash
        // later still exceeds the allowed gap.
        if (std::chrono::steady_clock::now() - start >= bound + bound / 5) {
            return limits;
        }
        limits.opsLimit *= 2;
    }
    return limits;
}

constexpr auto StepGapBound = 50ms;

[[nodiscard]] GameServerSettings BurstSettings() {
    GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    settings.hashLimits = OutlastingLimits(StepGapBound);
    // All 50 players come from one address, so the bound must leave room for them, or connections
    // would be refused before any sign-in.
    settings.maxClientsPerAddress = 64;
    return settings;
}

class SignInBurst : public ::testing::Test {
protected:
    GameServer server{BurstSettings()};
};

TEST_F(SignInBurst, FiftySignInsLeaveTheTableStepOnTime) {
    // The main loop on its own thread, as it runs in the server; this thread only plays the
    // clients, so their work does not count against the server's passes.
    std::atomic<bool> stop{false};
    std::thread loop([&] { server.Run(stop); });
    // Must run before the first ASSERT: a failed one returns from the test, and destroying a
    // thread that was not joined ends the whole program.
    const auto stopLoop = [&] {
        stop = true;
        loop.join();
    };

    constexpr int Players = 50;
    std::vector<std::unique_ptr<LiteNetClient>> lobby;
    for (int i = 0; i < Players; ++i) {
        lobby.push_back(std::make_unique<LiteNetClient>("127.0.0.1", server.LobbyPort(), Key));
    }
    const bool connected = UpdateUntil(
        lobby, {}, [&] { return std::ranges::all_of(lobby, [](const auto& client) { return client->Connected(); }); });
    int signedIn = 0;
    int answered = 0;
    if (connected) {
        for (int i = 0; i < Players; ++i) {
            auto body = JSONObject::Make();
            body->Add("username", "burst_player_" + std::to_string(i));
            body->Add("password", "burst-Secret-1");
            body->Add("deviceId", "burst-device");
            lobby[static_cast<std::size_t>(i)]->Request("register", body, [&](const NodeRef& reply) {
                // Counts refusals too, so the wait ends once every player has a reply, whether
                // good or bad.
                ++answered;
                signedIn += reply["ok"]->AsBool() ? 1 : 0;
            });
        }
        // A timeout is not checked here because the loop has to be stopped first; it shows below
        // as fewer than 50 sign-ins.
        static_cast<void>(UpdateUntil(
            lobby, {}, [&] { return answered == Players; }, 60s));
    }
    stopLoop();
    ASSERT_TRUE(connected);
    EXPECT_EQ(signedIn, Players);
    // Read only after the join, when no pass can change it any more. One hash on the main loop
    // would exceed the bound by itself.
    EXPECT_LT(server.LongestPassGap(), StepGapBound)
        << "longest gap between two passes: "
        << std::chrono::duration_cast<std::chrono::milliseconds>(server.LongestPassGap()).count() << " ms";
}

} // namespace
} // namespace server::game
