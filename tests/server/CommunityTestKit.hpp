#pragma once

// Fixtures of the community's and the card rooms' tests: a clock the test moves, the routes
// in process on a fake network (for hostile bodies), and the whole server over loopback with
// the client's real facade (for the screens' roads).
#include "AccountTestKit.hpp"
#include "FakeNetworkServer.hpp"
#include "LoopbackTest.hpp"
#include "messaging/json/JSON.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/accounts/WorkerPool.hpp"
#include "server/cardrooms/CardRoomService.hpp"
#include "server/community/Community.hpp"
#include "server/routing/Router.hpp"
#include "shell/session/CPlayer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <type_traits>

namespace server::community::testkit {

// The phone code the server's code sender wrote last into the log for the user; "" when none.
[[nodiscard]] inline std::string SentPhoneCode(const platform::log::Capture& log, std::int64_t userId) {
    const std::regex line("phone: code ([0-9]{6}) for user " + std::to_string(userId) + " ");
    std::string code;
    for (const std::string& written : log.Lines()) {
        std::smatch match;
        if (std::regex_search(written, match, line)) {
            code = match[1];
        }
    }
    return code;
}

// Unix milliseconds the test sets; starts on Monday 2024-06-10, 03:00 UTC (10:00 in the
// server's zone, UTC+7).
class TestClock {
public:
    static constexpr std::int64_t StartMs = 1'717'988'400'000;
    static constexpr std::int64_t DayMs = 86'400'000;

    [[nodiscard]] std::function<std::int64_t()> Function() const {
        return [now = now_] { return *now; };
    }
    [[nodiscard]] std::int64_t Now() const { return *now_; }
    void Advance(std::int64_t ms) const { *now_ += ms; }

private:
    std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(StartMs);
};

// Runs work(transaction) in one transaction of the store and commits it; what work returns.
template <class Work>
decltype(auto) Transact(accounts::AccountStore& store, Work&& work) {
    auto transaction = store.Begin();
    if constexpr (std::is_void_v<std::invoke_result_t<Work&, accounts::AccountStore::Transaction&>>) {
        work(transaction);
        transaction.Commit();
    } else {
        auto result = work(transaction);
        transaction.Commit();
        return result;
    }
}

[[nodiscard]] inline CommunitySettings SettingsOn(const TestClock& clock) {
    CommunitySettings settings;
    settings.nowMs = clock.Function();
    settings.bannerBaseUrl = "http://127.0.0.1:8890/banners/";
    settings.updateUrl = "https://update.invalid/roziz";
    return settings;
}

// The community's and the card rooms' routes on one router over a fake network, with a real
// store in a file. Connections sign in by SignIn; replies are the client's decoding.
class CommunityRoutesTest : public ::testing::Test {
protected:
    // The reply to a request whose body is the JSON text; a deferred reply is waited for.
    Kestrum::NodeRef Ask(const std::string& route, std::string_view json, const std::string& client = "1") {
        const std::int32_t id = ++msgId;
        network.OnClientRequest(client, id, route, Kestrum::JSON::Parse(json));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const auto& sent : network.sent) {
                if (sent.msgId == id) {
                    return sent.wire;
                }
            }
            workers.DeliverFinished();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ADD_FAILURE() << route << " got no reply";
        return {};
    }
    // A new account, signed in on the connection.
    std::int64_t SignIn(const std::string& client, const std::string& name) {
        const auto made = store.Register(name, "secret-1", "dev-" + name);
        EXPECT_EQ(made.status, accounts::RegisterStatus::Created) << name;
        clients.Open(client, network).account.userId = made.account.id;
        return made.account.id;
    }
    template <class Work>
    decltype(auto) Transact(Work&& work) {
        return testkit::Transact(store, std::forward<Work>(work));
    }
    [[nodiscard]] static std::int32_t ErrOf(const Kestrum::NodeRef& reply) { return reply["err"].To<std::int32_t>(); }

    TestClock clock;
    server::accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), server::accounts::testkit::FastSettings()};
    accounts::WorkerPool workers{1};
    Community community{store, SettingsOn(clock)};
    cardrooms::CardRoomService cardRooms{store, workers};
    server::testkit::FakeNetworkServer network;
    routing::ClientDirectory clients;
    routing::Router router{network, clients, [this] {
                               auto services = community.Services();
                               services.emplace_back(cardRooms);
                               return services;
                           }()};
    std::int32_t msgId = 0;
};

// The clock of the server's community, made before the server.
struct ClockFirst {
    TestClock clock;
};

// The whole server over loopback, its community on the test's clock.
class CommunityLoopback : protected ClockFirst, public server::testkit::LoopbackTest {
protected:
    struct Player {
        RozIz::Libs::RozIzClient* lobby = nullptr; // signed in
        std::int64_t id = 0;
        std::string name;
        std::string token;
    };

    static constexpr std::string_view Password = "community-Secret-1";
    static constexpr std::string_view AppId = "vn.roziz.client";

    CommunityLoopback() : LoopbackTest(Settings(clock)) {}

    [[nodiscard]] static game::GameServerSettings Settings(const TestClock& clock) {
        game::GameServerSettings settings = TestSettings();
        settings.community = SettingsOn(clock);
        return settings;
    }

    // Registers the account on a new lobby connection, which stays signed in.
    Player SignIn(const std::string& name) {
        RozIz::Libs::RozIzClient& lobby = Connect(server.LobbyPort());
        const Kestrum::NodeRef reply = Await([&](auto cb) {
            lobby.Register(name, Password, "device-" + name, "android", "vi", AppId,
                           RozIz::client::CPlayer::VERSION_CODE, "", cb);
        });
        EXPECT_TRUE(reply["ok"]->AsBool()) << name;
        return {&lobby, reply["userId"]->AsLong(), name, reply["password"]->Value()};
    }
    template <class Work>
    decltype(auto) Transact(Work&& work) {
        return testkit::Transact(server.Accounts(), std::forward<Work>(work));
    }
};

} // namespace server::community::testkit
