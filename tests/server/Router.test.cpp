// The router on its own: one reply per request whatever happens, the access rule, and
// notifications that have nowhere to go.
#include "server/routing/Router.hpp"

#include "FakeNetworkServer.hpp"
#include "messaging/json/JSONObject.hpp"
#include "platform/log/Log.hpp"
#include "server/routing/RouterErrors.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

namespace server::routing {
namespace {

using Kestrum::JSONObject;
using Kestrum::NodeRef;

// Echoes, signs the connection in, fails on demand and records notifications and removals.
class ProbeService final : public Service {
public:
    // Registers one route for each way a request can end: answered at once, refused for lack of a
    // sign-in, failed by an exception, or answered later. The lambdas that capture this write into
    // the record vectors, so the probe has to live as long as the routes are used.
    void AddRoutes(RouteTable& routes) override {
        routes.AddRequest("echo", Access::Anyone, [](ClientSession&, const NodeRef& data) { return data; });
        routes.AddRequest("enter", Access::Anyone, [](ClientSession& client, const NodeRef&) {
            // A user id on the session is all that signing in takes here; the router's access rule
            // then lets this connection reach SignedIn routes.
            client.account.userId = 100001;
            return NodeRef(JSONObject::Make());
        });
        routes.AddRequest("secret", Access::SignedIn, [](ClientSession&, const NodeRef&) {
            auto reply = JSONObject::Make();
            reply->Add("ok", true);
            return NodeRef(reply);
        });
        routes.AddRequest("broken", Access::Anyone,
                          [](ClientSession&, const NodeRef&) -> NodeRef { throw std::runtime_error("bug"); });
        routes.AddNotification("tap", Access::SignedIn,
                               [this](ClientSession& client, const NodeRef&) { taps.push_back(client.id); });
        // Answered when the test says (as a route whose work runs elsewhere).
        routes.AddDeferredRequest(
            "later", Access::Anyone,
            [this](ClientSession&, const NodeRef&, const PendingReply& reply) { parked.push_back(reply); });
        routes.AddDeferredRequest("brokenLater", Access::Anyone,
                                  [](ClientSession&, const NodeRef&, const PendingReply&) {
                                      // Throws without having kept or used the reply, so the
                                      // request can get its answer only from the router.
                                      throw std::runtime_error("bug before the work");
                                  });
    }
    // Records the id as text and not the session, which ends with the removal.
    void OnClientRemoved(const ClientSession& client) override { removed.push_back(client.id); }

    std::vector<std::string> taps;
    std::vector<std::string> removed;
    std::vector<PendingReply> parked;
};

// Joins a real router to a fake network that records what is sent. Tests play the network's part
// by calling its On... methods and then look at what was sent and at the probe's records.
class RouterTest : public ::testing::Test {
protected:
    // Sends one request and returns the data of its reply. It expects the reply to be there as
    // soon as OnClientRequest returns, so it does not fit "later", which answers only when told
    // to. The default body is built anew on each call.
    NodeRef Ask(const std::string& route, const NodeRef& data = JSONObject::Make(), const std::string& client = "1") {
        const std::size_t before = network.sent.size();
        // The id is raised before use, so requests get 1, 2, 3 and so on; a reply that carried an
        // earlier request's id would fail the check below.
        network.OnClientRequest(client, ++msgId, route, data);
        EXPECT_EQ(network.sent.size(), before + 1) << "exactly one reply";
        EXPECT_EQ(network.Last().msgId, msgId);
        EXPECT_EQ(network.Last().route, route);
        return network.Last().data;
    }

    testkit::FakeNetworkServer network;
    ClientDirectory clients;
    ProbeService probe;
    // Members are built in the order of declaration and destroyed in reverse, so the router comes
    // after the network, the directory and the probe it is built from.
    Router router{network, clients, {probe}};
    std::int32_t msgId = 0;
};

// Wants both halves of a refusal: "ok" must be false and "err" must carry the given code.
[[nodiscard]] bool Refused(const NodeRef& reply, std::int32_t code) {
    return reply["ok"] == false && reply["err"].To<std::int32_t>() == code;
}

TEST_F(RouterTest, EveryRequestGetsOneReplyWithItsId) {
    auto body = JSONObject::Make();
    body->Add("x", std::int32_t{3});
    EXPECT_EQ(Ask("echo", body).ToString(), R"({"x":3})");

    struct Case {
        const char* route;
        std::int32_t err;
    };
    const Case refusals[] = {
        {"nosuch", errors::UnknownRoute}, // unknown
        {"", errors::UnknownRoute},       // none, or unusable
        {"Echo", errors::UnknownRoute},   // names are case-sensitive
        {"tap", errors::UnknownRoute},    // a notification asked as a request
        {"secret", errors::NotSignedIn},  // needs a sign-in
        {"broken", errors::Internal},     // the handler threw
    };
    // Starts before the refusals, since the lines checked below are written while they are
    // handled.
    platform::log::Capture log;
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.route);
        EXPECT_TRUE(Refused(Ask(c.route), c.err)) << network.Last().data.ToString();
        // Comparing with false could also accept another kind of value; this insists that the
        // client receives a real boolean.
        EXPECT_EQ(network.Last().data["ok"].Ptr()->GetJsonType(), Kestrum::JSONBinaryTag::BoolValue);
    }
    EXPECT_TRUE(log.Contains("router: request nosuch from client 1: unknown route (logged once)"));
    EXPECT_TRUE(log.Contains("router: broken from client 1 failed: bug"));
    const std::size_t lines = log.Lines().size();
    // Another client asks for the same unknown name and no line is added, so the limit goes by the
    // name and not by the client.
    EXPECT_TRUE(Refused(Ask("nosuch", JSONObject::Make(), "2"), errors::UnknownRoute));
    EXPECT_EQ(log.Lines().size(), lines) << "a name asked on a timer does not fill the log";
}

TEST_F(RouterTest, ADeferredRequestGetsExactlyOneReplyWhenItsWorkIsDone) {
    // Calls the network directly, because Ask would fail on a request that is not answered at
    // once.
    network.OnClientRequest("1", 41, "later", JSONObject::Make());
    network.OnClientRequest("2", 42, "later", JSONObject::Make());
    EXPECT_TRUE(network.sent.empty()) << "nothing until the work is done";
    ASSERT_EQ(probe.parked.size(), 2U);

    auto body = JSONObject::Make();
    body->Add("done", true);
    // Answers the second request first. The replies leave in the order of the answers, 42 and then
    // 41, and each keeps its own client and id.
    probe.parked[1].Send(body);
    probe.parked[1].Send(JSONObject::Make()); // a second answer is dropped
    const PendingReply copy = probe.parked[0];
    copy.Send(body);
    probe.parked[0].Send(JSONObject::Make()); // a copy shares the one reply
    // Four sends were made on two requests: one for each is delivered and the two extra ones are
    // dropped.
    ASSERT_EQ(network.sent.size(), 2U);
    EXPECT_EQ(network.sent[0].client, "2");
    EXPECT_EQ(network.sent[0].msgId, 42);
    EXPECT_EQ(network.sent[0].route, "later");
    EXPECT_EQ(network.sent[0].data.ToString(), R"({"done":true})");
    EXPECT_EQ(network.sent[1].msgId, 41);

    platform::log::Capture log;
    EXPECT_TRUE(Refused(Ask("brokenLater"), errors::Internal)) << "a handler that throws before its work";
    EXPECT_TRUE(log.Contains("router: brokenLater from client 1 failed: bug before the work"));
}

TEST_F(RouterTest, TheReplyTellsThePortOfASignIn) {
    // An ordinary reply must not report a sign-in, so this comes while client 1 is still signed
    // out.
    Ask("echo");
    EXPECT_TRUE(network.signedIn.empty());
    Ask("enter");
    EXPECT_EQ(network.signedIn, std::vector<net::ClientId>{"1"});

    network.OnClientRequest("2", 7, "later", JSONObject::Make());
    // The account changes after the handler has returned and before the reply is sent, so the
    // router has to look at the session when it sends the reply.
    clients.Find("2")->account.userId = 100002; // signed in by the deferred work
    probe.parked.back().Send(JSONObject::Make());
    EXPECT_EQ(network.signedIn.back(), "2");
}

TEST_F(RouterTest, SignInIsPerConnection) {
    Ask("enter", JSONObject::Make(), "1");
    EXPECT_EQ(Ask("secret", JSONObject::Make(), "1")["ok"], true);
    // Client 1 is signed in by now, but client 2 has a session of its own and is still refused.
    EXPECT_TRUE(Refused(Ask("secret", JSONObject::Make(), "2"), errors::NotSignedIn));
}

TEST_F(RouterTest, NotificationsWithoutAUsableHandlerAreDroppedAndLogged) {
    platform::log::Capture log;
    network.OnClientNotify("1", "tap", JSONObject::Make()); // not signed in
    network.OnClientNotify("1", "tap", JSONObject::Make());
    network.OnClientNotify("1", "echo", JSONObject::Make()); // a request route
    network.OnClientNotify("1", "", JSONObject::Make());
    EXPECT_TRUE(probe.taps.empty());
    EXPECT_TRUE(network.sent.empty()) << "a notification is never answered";
    // Copies the lines at this point, so the count covers only what was dropped before the
    // sign-in.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("not signed in") != std::string::npos; }),
              1)
        << "a flood of them is logged once";
    EXPECT_TRUE(log.Contains("dropped notification echo from client 1: unknown route"));
    EXPECT_TRUE(log.Contains("dropped notification (no usable route) from client 1: unknown route"));

    Ask("enter");
    // The same notification now reaches the handler. A single tap is recorded, so the two dropped
    // earlier are not kept and delivered later.
    network.OnClientNotify("1", "tap", JSONObject::Make());
    EXPECT_EQ(probe.taps, std::vector<std::string>{"1"});
}

TEST_F(RouterTest, RemovalReachesTheServicesOnceAndEndsTheSession) {
    Ask("enter", JSONObject::Make(), "7");
    network.OnRemovePeer("7");
    // The second removal finds no session any more, so the service is not told again.
    network.OnRemovePeer("7");
    network.OnRemovePeer("8"); // never sent anything
    EXPECT_EQ(probe.removed, std::vector<std::string>{"7"});
    EXPECT_EQ(clients.Find("7"), nullptr);
    // The id is used again after its removal. The sign-in done with "enter" must not carry over to
    // the session made for this request.
    EXPECT_TRUE(Refused(Ask("secret", JSONObject::Make(), "7"), errors::NotSignedIn)) << "a new session";
}

TEST(RouteTable, RefusesTakenAndUnusableNames) {
    RouteTable routes;
    // The handlers are left empty, since only registration is tested and nothing is called.
    routes.AddRequest("ping", Access::Anyone, {});
    EXPECT_THROW(routes.AddRequest("ping", Access::Anyone, {}), std::logic_error);
    // Requests and notifications share one set of names, so a name taken by one kind is refused
    // for the other.
    EXPECT_THROW(routes.AddNotification("ping", Access::Anyone, {}), std::logic_error);
    EXPECT_THROW(routes.AddRequest("two words", Access::Anyone, {}), std::logic_error);
}

} // namespace
} // namespace server::routing
