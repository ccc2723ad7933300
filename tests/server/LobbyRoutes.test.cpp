// The lobby's routes as a port serves them: the router, the lobby service and a real account
// store, with hostile bodies and the one-player-per-connection rule.
#include "server/lobby/LobbyService.hpp"

#include "AccountTestKit.hpp"
#include "FakeNetworkServer.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/accounts/AccountErrors.hpp"
#include "server/lobby/LobbyErrors.hpp"
#include "server/routing/Router.hpp"
#include "server/routing/RouterErrors.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace server::lobby {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;

// Sends requests through a fake network into the real router, lobby service, account handlers and
// store, then looks at what the network was asked to send. Password work runs on the worker pool,
// and its result takes effect when the test delivers it, which lets a test change the connection
// between a request and its completion. Requests are told apart by message id, connections by
// client id. Time for the jackpot pushes is passed to Tick as a number, so those tests do not
// wait.
constexpr std::uint16_t TablePort = 4444;

// Declaration order matters: members are built from top to bottom, and the handlers, the lobby and
// the router each take objects declared above them. Destruction runs in reverse, so the router
// goes before the things it was given.
class LobbyRoutesTest : public ::testing::Test {
protected:
    // The reply to a request whose body is the JSON text, once the pool's work is done.
    NodeRef Ask(const std::string& route, std::string_view json, const std::string& client = "1") {
        // Ids count up from 1 in each test, shared by all its connections. The reply is matched by
        // id because pushes and replies to other requests can land in the same list.
        const std::int32_t id = ++msgId;
        network.OnClientRequest(client, id, route, Kestrum::JSON::Parse(json));
        // Searches afresh on each call, as entries added while waiting could invalidate an
        // iterator kept from before.
        const auto reply = [&] {
            return std::ranges::find_if(network.sent, [&](const auto& sent) { return sent.msgId == id; });
        };
        EXPECT_TRUE(accounts::testkit::DeliverUntil(workers, [&] { return reply() != network.sent.end(); }));
        // After a timeout the failed expectation is already recorded, and the caller gets an empty
        // NodeRef.
        return reply() != network.sent.end() ? reply()->data : NodeRef();
    }
    NodeRef Register(const std::string& name, const std::string& client = "1") {
        // The device id follows the client id, so client 2 registers as "dev-2" and two
        // connections do not share a device. The fixed password is the one the login bodies below
        // repeat.
        return Ask("register",
                   R"({"deviceId":"dev-)" + client + R"(","username":")" + name + R"(","password":"secret-1"})",
                   client);
    }
    [[nodiscard]] std::int32_t ErrOf(const NodeRef& reply) const { return reply["err"].To<std::int32_t>(); }

    accounts::testkit::TempDatabase file;
    accounts::AccountStore store{file.Path(), accounts::testkit::FastSettings()};
    accounts::WorkerPool workers{1};
    accounts::AccountHandlers accounts{store, workers};
    testkit::FakeNetworkServer network;
    routing::ClientDirectory clients;
    JackpotBook jackpots;
    // The port is what bestServer must answer, and the 1000 ms interval is what the jackpot test
    // steps around with its 999 and 1000.
    LobbyService lobby{accounts, jackpots, clients,
                       LobbySettings{.tablePort = TablePort, .jackpotPushIntervalMs = 1000}};
    routing::Router router{network, clients, {lobby}};
    std::int32_t msgId = 0;
};

TEST_F(LobbyRoutesTest, BestServerChecksItsBody) {
    struct Case {
        const char* body;
        bool ok;
    };
    // Rooms 0 to 3 and a ws of 0 or 1 are accepted. The rest probes both edges (4 and -1), the
    // largest 64-bit integer, a missing key, and values of the wrong type: fraction, text, array,
    // object and null.
    const Case cases[] = {
        {R"({"blindIndex":1,"ws":0})", true},
        {R"({"blindIndex":0,"ws":0})", true},
        {R"({"blindIndex":3,"ws":1})", true},
        {R"({"blindIndex":4,"ws":0})", false}, // past the configured rooms
        {R"({"blindIndex":-1,"ws":0})", false},
        {R"({"blindIndex":9223372036854775807,"ws":0})", false},
        {R"({"blindIndex":1,"ws":2})", false},
        {R"({"blindIndex":1})", false},
        {R"({"ws":0})", false},
        {R"({"blindIndex":1.5,"ws":0})", false},
        {R"({"blindIndex":"room","ws":0})", false},
        {R"({"blindIndex":[1],"ws":0})", false},
        {R"({"blindIndex":{},"ws":0})", false},
        {R"({"blindIndex":null,"ws":0})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const NodeRef reply = Ask("bestServer", c.body);
        if (c.ok) {
            EXPECT_EQ(reply["ok"], true);
            EXPECT_EQ(reply["best"].To<std::int32_t>(), TablePort);
        } else {
            // Comparing the whole text also proves that a refusal carries no "best" key.
            EXPECT_EQ(reply.ToString(), R"({"ok":false,"err":-1})");
        }
    }
}

TEST_F(LobbyRoutesTest, PingAnswersTheServerClockWhateverTheBody) {
    for (const char* body : {"{}", R"({"time":5})", R"({"a":[1,2,{}]})"}) {
        SCOPED_TRACE(body);
        // The clock is read on both sides of the request, so the answer can be bounded exactly
        // without a tolerance.
        const std::int64_t before = RozIz::Libs::TimeUtil::TimeStamp();
        const NodeRef reply = Ask("ping", body);
        const std::int64_t after = RozIz::Libs::TimeUtil::TimeStamp();
        EXPECT_EQ(reply->Keys(), std::vector<std::string>{"time"});
        EXPECT_GE(reply["time"].To<std::int64_t>(), before);
        EXPECT_LE(reply["time"].To<std::int64_t>(), after);
    }
}

TEST_F(LobbyRoutesTest, GetJackpotListsEveryRoomAndGun) {
    const NodeRef reply = Ask("getJackpot", "{}");
    EXPECT_EQ(reply["ok"], true);
    const NodeRef data = reply["data"];
    EXPECT_EQ(data->Keys(),
              (std::vector<std::string>{"11", "12", "13", "14", "21", "22", "23", "24", "31", "32", "33", "34"}));
    // A key is the room digit followed by the gun digit: "14" is room 1, gun 4.
    EXPECT_EQ(data["14"].To<std::int64_t>(), JackpotBook::StartValue(1, 4));
    EXPECT_EQ(data["34"].To<std::int64_t>(), JackpotBook::StartValue(3, 4));
}

TEST_F(LobbyRoutesTest, AConnectionSignsInOnceAndKeepsItsAccount) {
    platform::log::Capture log;
    const NodeRef registered = Register("first_player");
    ASSERT_EQ(registered["ok"], true) << registered.ToString();
    // The reply's "password" is a session token, not the text the player typed; VerifySession
    // takes it at the end.
    const std::string token = registered["password"]->Value();
    const std::int64_t userId = registered["userId"].To<std::int64_t>();
    EXPECT_TRUE(log.Contains("lobby: client 1 signed in as user " + std::to_string(userId) + " (register)"));

    // A second account is needed so that the login below names an existing player with the right
    // password. Its refusal can then come only from client 1 being signed in already.
    ASSERT_EQ(Register("second_player", "2")["ok"], true);
    for (const char* route : {"login", "register", "quickLogin"}) {
        SCOPED_TRACE(route);
        // One body holds the fields of all three routes; each route picks its own.
        const NodeRef again = Ask(route, R"({"username":"second_player","password":"secret-1","deviceId":"dev-1"})");
        EXPECT_EQ(ErrOf(again), errors::AlreadySignedIn);
    }
    EXPECT_EQ(clients.Find("1")->account.userId, userId) << "still the first account";
    EXPECT_TRUE(store.VerifySession("first_player", token)) << "refused before any new session began";
}

TEST_F(LobbyRoutesTest, AConnectionHasOnePasswordBeingCheckedAtATime) {
    const std::string registerBody = R"({"deviceId":"dev-1","username":"busy_player","password":"secret-1"})";
    // Sent directly rather than through Ask, which would wait for the reply and so finish the very
    // work that has to stay pending.
    network.OnClientRequest("1", ++msgId, "register", Kestrum::JSON::Parse(registerBody));
    EXPECT_TRUE(network.sent.empty()) << "its password is being hashed";
    for (const char* route : {"login", "register", "quickLogin"}) {
        SCOPED_TRACE(route);
        EXPECT_EQ(ErrOf(Ask(route, registerBody)), errors::Busy) << "answered at once, no more work queued";
    }
    // Still 1 after three more requests: they queued nothing, and the first one's result has not
    // been delivered yet.
    EXPECT_EQ(workers.Pending(), 1U);
    const NodeRef other = Register("other_player", "2");
    EXPECT_EQ(other["ok"], true) << "other connections are not held up";
    // Waiting for client 2's reply does not promise that client 1's work was delivered as well, so
    // the pool is drained before its outcome is checked.
    ASSERT_TRUE(accounts::testkit::DeliverUntil(workers, [&] { return workers.Pending() == 0; }));
    // The first request of the test has id 1; the refused ones have their own ids and do not count
    // here.
    const auto replies = std::ranges::count_if(network.sent, [](const auto& sent) { return sent.msgId == 1; });
    EXPECT_EQ(replies, 1);
    EXPECT_TRUE(clients.Find("1")->SignedIn());

    // The same rule for a signed-in connection: the change to secret-2 is in progress, so the one
    // to secret-3 must be turned away and leave no trace in the store.
    network.OnClientRequest("1", ++msgId, "changePassword",
                            Kestrum::JSON::Parse(R"({"oldPass":"secret-1","newPass":"secret-2"})"));
    EXPECT_EQ(ErrOf(Ask("changePassword", R"({"oldPass":"secret-1","newPass":"secret-3"})")), errors::Busy);
    ASSERT_TRUE(accounts::testkit::DeliverUntil(workers, [&] { return workers.Pending() == 0; }));
    EXPECT_FALSE(store.Login("busy_player", "secret-3"));
    EXPECT_TRUE(store.Login("busy_player", "secret-2"));
}

TEST_F(LobbyRoutesTest, ASignInCompletesOnlyOnAConnectionStillThereAndSignedOut) {
    platform::log::Capture log;
    ASSERT_EQ(Register("first_player")["ok"], true);
    EXPECT_EQ(network.signedIn, std::vector<net::ClientId>{"1"}) << "the port hears of the sign-in";

    // Gone while its password was checked: nothing is sent, nobody is signed in.
    network.OnClientRequest("2", ++msgId, "login",
                            Kestrum::JSON::Parse(R"({"username":"first_player","password":"secret-1"})"));
    // The peer leaves after its login was queued and before the result is delivered, so the
    // completion finds no directory entry for it.
    network.OnRemovePeer("2");
    // Counted before the delivery, so that any message sent by the completion would change the
    // size.
    const std::size_t sent = network.sent.size();
    ASSERT_TRUE(accounts::testkit::DeliverUntil(workers, [&] { return workers.Pending() == 0; }));
    EXPECT_EQ(network.sent.size(), sent);
    EXPECT_EQ(clients.Find("2"), nullptr);

    // Signed in another way meanwhile (a table's "play"): refused, the session token kept.
    const std::string token = *store.StartSession(clients.Find("1")->account.userId);
    network.OnClientRequest("3", ++msgId, "login",
                            Kestrum::JSON::Parse(R"({"username":"first_player","password":"secret-1"})"));
    // Writing the user id into the directory entry stands in for the other sign-in. It has to
    // happen between the request and the delivery, because a connection signed in earlier would be
    // refused at once.
    clients.Find("3")->account.userId = clients.Find("1")->account.userId;
    ASSERT_TRUE(accounts::testkit::DeliverUntil(workers, [&] { return workers.Pending() == 0; }));
    EXPECT_EQ(network.Last().client, "3");
    EXPECT_EQ(ErrOf(network.Last().data), errors::AlreadySignedIn);
    // The credentials were right, yet the late refusal must come before a new session is started,
    // or this token would no longer verify.
    EXPECT_TRUE(store.VerifySession("first_player", token));
    EXPECT_TRUE(log.Contains("lobby: client 3 refused login: signed in meanwhile"));
}

TEST_F(LobbyRoutesTest, ProfileRoutesActOnTheConnectionsOwnAccount) {
    // Client 1 has not registered yet. With empty bodies, NotSignedIn also shows that the sign-in
    // check comes before any complaint about fields.
    for (const char* route : {"updateNickname", "updateProfile", "changePassword", "getProfile"}) {
        SCOPED_TRACE(route);
        EXPECT_EQ(ErrOf(Ask(route, "{}")), routing::errors::NotSignedIn);
    }
    const std::int64_t first = Register("first_player")["userId"].To<std::int64_t>();
    const std::int64_t second = Register("second_player", "2")["userId"].To<std::int64_t>();
    // A body naming another player changes nothing about whom the route acts on.
    const NodeRef renamed =
        Ask("updateNickname", R"({"nickname":"Captain01","userId":)" + std::to_string(second) + "}");
    EXPECT_EQ(renamed["ok"], true) << renamed.ToString();
    EXPECT_EQ(store.Find(first)->nickname, "Captain01");
    EXPECT_EQ(store.Find(second)->nickname, "");

    // Reading differs from changing: here the body's userId does choose the player, so client 1
    // gets second_player's profile, but without the phone key.
    const NodeRef profile = Ask("getProfile", R"({"userId":)" + std::to_string(second) + "}");
    EXPECT_EQ(profile["username"]->Value(), "second_player");
    EXPECT_FALSE(profile->HasKey("phone"));
}

TEST_F(LobbyRoutesTest, HostileSignInBodiesAreAnsweredWithTheRouteCodes) {
    struct Case {
        const char* route;
        const char* body;
        std::int32_t err;
    };
    // Each route has its own set of codes, so the expected value is taken from that route's
    // errors. An unknown username gets WrongCredentials, while a username equal to the password is
    // Invalid at registration.
    const Case cases[] = {
        {"login", "{}", accounts::errors::Login::Invalid},
        {"login", R"({"username":["a"],"password":"secret-1"})", accounts::errors::Login::Invalid},
        {"login", R"({"username":"nobody_here","password":"secret-1"})", accounts::errors::Login::WrongCredentials},
        {"register", R"({"username":"same_text","password":"same_text","deviceId":"d"})",
         accounts::errors::Register::Invalid},
        {"quickLogin", R"({"deviceId":""})", accounts::errors::QuickLogin::Invalid},
        {"quickLogin", R"({"deviceId":{"nested":1}})", accounts::errors::QuickLogin::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.body);
        const NodeRef reply = Ask(c.route, c.body);
        EXPECT_EQ(reply["ok"], false);
        EXPECT_EQ(ErrOf(reply), c.err);
        // The cases share connection 1, so each must leave it signed out; otherwise the next would
        // be answered AlreadySignedIn.
        EXPECT_FALSE(clients.Find("1")->SignedIn());
    }
}

TEST_F(LobbyRoutesTest, JackpotChangesArePushedToSignedInClientsAtMostOncePerInterval) {
    Register("first_player", "1");
    Ask("ping", "{}", "2"); // connected, not signed in
    // An arbitrary fixed time; only the differences between ticks matter.
    const std::int64_t now = 1'750'000'000'000;

    // A tick without news must not start the interval either, since the next tick at the same time
    // is expected to push.
    lobby.Tick(now);
    EXPECT_TRUE(network.PushesTo("1").empty()) << "nothing changed";

    ASSERT_TRUE(jackpots.Add(1, 4, 500));
    lobby.Tick(now);
    ASSERT_EQ(network.PushesTo("1").size(), 1U);
    EXPECT_EQ(network.PushesTo("1")[0].route, "OnUpdateJackpot");
    EXPECT_EQ(network.PushesTo("1")[0].data["14"].To<std::int64_t>(), JackpotBook::StartValue(1, 4) + 500);
    EXPECT_TRUE(network.PushesTo("2").empty()) << "only signed-in clients follow the jackpots";

    // This change falls inside the interval that began with the push at now. At now + 999 it is
    // held back but not lost, and at now + 1000 it goes out.
    ASSERT_TRUE(jackpots.Add(1, 4, 1));
    lobby.Tick(now + 999);
    EXPECT_EQ(network.PushesTo("1").size(), 1U) << "not within the interval";
    lobby.Tick(now + 1000);
    EXPECT_EQ(network.PushesTo("1").size(), 2U);
    // The interval is long over here, so the missing push can only be due to nothing having
    // changed.
    lobby.Tick(now + 5000);
    EXPECT_EQ(network.PushesTo("1").size(), 2U) << "no news, no push";
}

} // namespace
} // namespace server::lobby
