// The main road over loopback: the server in this process on free ports, the client's real
// facade and transport. The client reconnects for every sign-in, as its lobby does.
#include "server/game/GameServer.hpp"

#include "LoopbackTest.hpp"
#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/SignInReply.hpp"
#include "platform/log/Log.hpp"
#include "server/routing/RouterErrors.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace server::game {
namespace {

using Kestrum::JSONBinaryTag;
using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using RozIz::Libs::RozIzClient;

// Runs a GameServer inside the test and talks to it through the client facade, from registering
// and signing in to the disconnect when the server stops. Await hands a request its callback and
// returns the reply, while PumpUntil waits for a condition that a callback sets. Tokens, user ids
// and ports from one reply are checked against later ones, so the order of the requests within a
// test matters.
constexpr std::string_view DeviceId = "e2e-device-0001";
constexpr std::string_view Platform = "android";
constexpr std::string_view AppId = "vn.roziz.client";
constexpr std::string_view Cp = "SELKAMORN_ADR";

// A key that is not in the reply can give an empty reference; it is reported as null here instead
// of being dereferenced.
[[nodiscard]] JSONBinaryTag KindOf(const NodeRef& node) {
    return node.Ptr() ? node->GetJsonType() : JSONBinaryTag::NullValue;
}

class GameServerEndToEnd : public testkit::LoopbackTest {
protected:
    // What the lobby does with a sign-in reply: the switches, the configuration, the gate.
    static void ExpectTheLobbyTakesIt(const NodeRef& reply) {
        // The type is checked before the value, so a reply without a proper "ok" stops here. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(KindOf(reply["ok"]), JSONBinaryTag::BoolValue);
        ASSERT_TRUE(reply["ok"]->AsBool()) << reply["err"].ToString();
        // Applied before the version check below, which compares against the static LobbyConfig
        // and not against a field of the reply.
        const auto failure = RozIz::Libs::SignInReply::Apply(reply);
        ASSERT_FALSE(failure.has_value()) << failure->Text();
        EXPECT_GE(CPlayer::VERSION_CODE, RozIz::WebService::LobbyConfig::CodeVersion) << "the version gate passes";
        EXPECT_GT(reply["userId"]->AsLong(), 0);
        EXPECT_EQ(reply["cash"]->AsLong(), 100000);
        EXPECT_EQ(reply["level"]->AsInt(), 1);
        EXPECT_EQ(reply["exp"]->AsLong(), 0);
        EXPECT_EQ(reply["nickname"]->Value(), "");
        EXPECT_EQ(reply["avatar"]->Value(), "0");
        // Only the presence of these keys is required; their values are left open.
        for (const char* key : {"phone", "iap", "cardin", "onlineTime"}) {
            EXPECT_TRUE(reply->HasKey(key)) << key;
        }
    }
};

TEST_F(GameServerEndToEnd, RegisterLoginQuickLoginBestServerAndPing) {
    // Set up before the first request, so the search for secrets at the end covers the lines of
    // every sign-in.
    platform::log::Capture log;
    const NodeRef registered = Await([&](auto cb) {
        Connect(server.LobbyPort())
            .Register("road_player", "road-Secret-1", DeviceId, Platform, "vi", AppId, CPlayer::VERSION_CODE, Cp, cb);
    });
    ExpectTheLobbyTakesIt(registered);
    EXPECT_EQ(registered["username"]->Value(), "road_player");
    const std::string registerToken = registered["password"]->Value();
    // The "password" of a reply is a session token, so it must differ from what the player typed.
    EXPECT_NE(registerToken, "road-Secret-1");

    // Kept by reference because the port, ping and jackpot requests below go over this same
    // signed-in connection.
    RozIzClient& lobby = Connect(server.LobbyPort());
    const NodeRef loggedIn = Await(
        [&](auto cb) { lobby.Login("road_player", "road-Secret-1", DeviceId, AppId, CPlayer::VERSION_CODE, cb); });
    ExpectTheLobbyTakesIt(loggedIn);
    EXPECT_EQ(loggedIn["userId"]->AsLong(), registered["userId"]->AsLong());
    const std::string token = loggedIn["password"]->Value();
    // Each sign-in gives out a token of its own, so the login must not repeat the one from
    // registering.
    EXPECT_NE(token, registerToken);
    EXPECT_TRUE(server.Accounts().VerifySession("road_player", token)) << "the token the table will present";

    // Empty until the callback runs, which keeps "no answer yet" apart from any port number.
    std::optional<std::int32_t> best;
    lobby.GetBestServer(1, [&](std::int32_t port) { best = port; });
    ASSERT_TRUE(PumpUntil([&] { return best.has_value(); }));
    EXPECT_EQ(*best, server.TablePort());
    EXPECT_NE(*best, server.LobbyPort()) << "the client reconnects to the table port";

    bool ponged = false;
    lobby.Ping([&] { ponged = true; });
    ASSERT_TRUE(PumpUntil([&] { return ponged; }));
    // A server counting from another epoch, or in seconds, would be off by far more than the 1000
    // ms allowed here.
    EXPECT_LT(std::llabs(RozIz::Libs::TimeUtil::ClientServerTimeDifferentMs()), 1000)
        << "the server's clock is Unix milliseconds";
    EXPECT_GE(RozIz::Libs::TimeUtil::DelayMs(), 0);

    const NodeRef jackpots = Await([&](auto cb) { lobby.GetJackpot(cb); });
    // Nobody has played on this server, so the jackpot under "14" must still hold its start value
    // for 1 and 4.
    EXPECT_EQ(jackpots["14"]->AsLong(), lobby::JackpotBook::StartValue(1, 4));
    EXPECT_EQ(jackpots->Count(), 12);

    const NodeRef quick = Await([&](auto cb) {
        Connect(server.LobbyPort())
            .QuickLogin("e2e-other-device", Platform, "vi", AppId, CPlayer::VERSION_CODE, Cp, cb);
    });
    ExpectTheLobbyTakesIt(quick);
    // A search backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with "guest".
    EXPECT_EQ(quick["username"]->Value().rfind("guest", 0), 0U);

    for (const std::string& line : log.Lines()) {
        SCOPED_TRACE(line);
        // Four strings must stay out of the log: the typed password and the tokens from
        // registering, from the login and from the quick login.
        for (const std::string& secret :
             {std::string("road-Secret-1"), registerToken, token, quick["password"]->Value()}) {
            EXPECT_EQ(line.find(secret), std::string::npos);
        }
    }
    // Shows that the capture worked; with no lines at all, the loop above would pass without
    // checking anything.
    EXPECT_TRUE(log.Contains("signed in as user " + std::to_string(loggedIn["userId"]->AsLong()) + " (login)"));
}

TEST_F(GameServerEndToEnd, TheTablePortServesTheSameRoutesToItsOwnConnections) {
    const NodeRef registered = Await([&](auto cb) {
        Connect(server.LobbyPort())
            .Register("table_goer", "table-Secret-1", DeviceId, Platform, "vi", AppId, CPlayer::VERSION_CODE, Cp, cb);
    });
    ASSERT_TRUE(registered["ok"]->AsBool());

    RozIzClient& table = Connect(server.TablePort());
    bool ponged = false;
    table.Ping([&] { ponged = true; }); // before any sign-in, as the table client does
    ASSERT_TRUE(PumpUntil([&] { return ponged; }));
    EXPECT_EQ(Await([&](auto cb) { table.GetJackpot(cb); })->Count(), 12);

    // Signed in on the lobby's connection, not on this one.
    const NodeRef renamed = Await([&](auto cb) { table.UpdateNickname("TableGoer1", cb); });
    // The account exists and is signed in, but over the lobby connection. The sign-in belongs to
    // the connection, so this one is refused.
    EXPECT_FALSE(renamed["ok"]->AsBool());
    EXPECT_EQ(renamed["err"]->AsInt(), routing::errors::NotSignedIn);

    // A route the server does not know still gets a reply with an error code, so the client's
    // callback runs and is not left waiting.
    const NodeRef unknown = Await([&](auto cb) { table.GetCapcha(cb); });
    EXPECT_EQ(KindOf(unknown["ok"]), JSONBinaryTag::BoolValue);
    EXPECT_FALSE(unknown["ok"]->AsBool());
    EXPECT_EQ(unknown["err"]->AsInt(), routing::errors::UnknownRoute);
    // One connection came from registering on the lobby port and one from the table port; both are
    // counted in the same place.
    EXPECT_EQ(server.Clients().Count(), 2U);
}

TEST_F(GameServerEndToEnd, RunStopsWhenAskedAndTheClientsAreDisconnected) {
    RozIzClient& client = Connect(server.LobbyPort());
    bool ponged = false;
    client.Ping([&] { ponged = true; });
    ASSERT_TRUE(PumpUntil([&] { return ponged; }));

    std::atomic<bool> stop{false};
    // The flag may be set before the loop has made its first pass, and Run has to return in that
    // case too. The join is what shows that it did.
    std::thread loop([&] { server.Run(stop); });
    stop.store(true);
    loop.join();
    // Run has returned and only the client is updated from here on, so the disconnect must already
    // have been sent by the server.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (client.Connected() && std::chrono::steady_clock::now() < deadline) {
        client.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(client.Connected()) << "the peer got its disconnect message";
    EXPECT_EQ(server.Clients().Count(), 0U);
}

TEST(GameServerSettingsCheck, EqualPortsAndBadAddressesDoNotStart) {
    GameServerSettings settings = testkit::LoopbackTest::TestSettings();
    settings.lobbyPort = 45001;
    settings.tablePort = 45001;
    EXPECT_THROW(GameServer{settings}, std::invalid_argument);
    // Starts again from good settings, so the second exception can come only from the address and
    // not from the equal ports.
    settings = testkit::LoopbackTest::TestSettings();
    settings.bindAddress = "not-an-address";
    EXPECT_THROW(GameServer{settings}, std::invalid_argument);
}

} // namespace
} // namespace server::game
