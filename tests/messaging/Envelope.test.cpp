// The envelope every transport shares: numbering across transports, callbacks matched once,
// pushes by route, "data" always an object, hostile frames dropped, failures contained.
#include "messaging/MessageIds.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/log/Log.hpp"
#include "tests/kit/FakeNetworkClient.hpp"
#include "tests/kit/WireShape.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using testkit::FakeNetworkClient;
using testkit::WireShape;

// Collects replies and pushes as text in one list, so a test checks what arrived and in what order
// with a single comparison. The callbacks made by Reply hold a pointer to this object, so it must
// stay in place while they can still run.
struct Heard {
    std::vector<std::string> calls;
    NetworkClient::ReplyCallback Reply(std::string name) {
        return [this, name](const NodeRef& data) { calls.push_back(name + " " + data.ToString()); };
    }
};

class EnvelopeTest : public ::testing::Test {
protected:
    // Every test starts with pushes being recorded; one that needs another push handler assigns
    // its own over this one.
    void SetUp() override {
        transport.OnPush = [this](const std::optional<std::string>& route, const NodeRef& data) {
            heard.calls.push_back("push " + route.value_or("<none>") + " " + data.ToString());
        };
    }

    FakeNetworkClient transport;
    Heard heard;
};

TEST_F(EnvelopeTest, MessageIdsCountOnAcrossTransports) {
    // The counter outlives each transport and each test, so expected ids are worked out from its
    // current value and not written as fixed numbers.
    const int first = MessageIds::Peek();
    transport.Request("a", {}, {});
    transport.Request("b", {}, {});
    transport.Dispose();
    FakeNetworkClient successor;
    successor.Request("c", {}, {});

    ASSERT_EQ(transport.sent().size(), 2U);
    EXPECT_EQ(transport.sent()[0].msgId, first);
    EXPECT_EQ(transport.sent()[1].msgId, first + 1);
    EXPECT_EQ(successor.sent().at(0).msgId, first + 2) << "a late reply for the old transport can never match";
    // If first is 1, the text expected here ends in msgId=u16:3. The request had no body, yet data
    // is there as an empty object.
    EXPECT_EQ(WireShape(successor.sent()[0].envelope),
              "{data={}, route=str:c, msgId=u16:" + std::to_string(first + 2) + "}");
}

TEST_F(EnvelopeTest, RequestsWhileNotConnectedAreDroppedAndNeverCallBack) {
    transport.SetConnected(false);
    const int next = MessageIds::Peek();
    transport.Request("login", Parse(R"({"username":"a"})"), heard.Reply("cb"));
    transport.Notify("shoot", {});
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_EQ(transport.PendingCount(), 0U);
    EXPECT_EQ(MessageIds::Peek(), next) << "a dropped request takes no id";

    // This is the id the request would have taken had it been sent, so a callback kept by mistake
    // would run here.
    transport.Reply(next, Parse(R"({"ok":true})"));
    transport.Update();
    EXPECT_TRUE(heard.calls.empty());
}

TEST_F(EnvelopeTest, AReplyCallsItsCallbackOnceAndANotificationIsNeverMatched) {
    transport.Request("getJackpot", {}, heard.Reply("lobby"));
    transport.Request("getJackpot", {}, heard.Reply("table"));
    transport.Notify("shoot", Parse(R"({"rad":1})"));
    const int lobby = transport.sent()[0].msgId;
    const int table = transport.sent()[1].msgId;

    // The replies come in the reverse order of the requests, so only matching by id gives each
    // callback its own data. The second reply to lobby finds its callback used up, and -1 belongs
    // to no request; neither may turn up in the list, not even as a push.
    transport.Reply(table, Parse(R"({"data":{"11":5}})"));
    transport.Reply(lobby, Parse(R"({"data":{"11":6}})"));
    transport.Reply(lobby, Parse(R"({"data":{"11":7}})"));
    transport.Reply(-1, Parse(R"({"x":1})"));
    transport.Update();

    EXPECT_EQ(heard.calls, (std::vector<std::string>{R"(table {"data":{"11":5}})", R"(lobby {"data":{"11":6}})"}));
    // A notification carries 0, the id that marks a frame as expecting no reply.
    EXPECT_EQ(transport.sent()[2].msgId, 0);
    EXPECT_EQ(transport.PendingCount(), 0U);
}

TEST_F(EnvelopeTest, NullLikeBodiesTravelAsAnEmptyObject) {
    // Three forms of nothing: a default reference, one made from a null pointer, and a JSON null
    // node.
    for (const NodeRef& body : {NodeRef(), NodeRef(nullptr), NodeRef(Kestrum::JSONData::NullValue())}) {
        transport.Request("chargingHistory", body, {});
        EXPECT_EQ(WireShape(transport.sent().back().envelope["data"]), "{}");
    }
}

TEST_F(EnvelopeTest, HandlersAlwaysGetAnObjectForData) {
    // Each data text ends with its own comma, so it can be pasted in front of the route; the empty
    // one leaves the key out altogether.
    const struct {
        const char* data;
        const char* delivered;
    } cases[] = {
        {R"("data":{"ok":true},)", R"({"ok":true})"},
        {"", "{}"},                 // missing: a new empty object
        {R"("data":[1,2],)", "{}"}, // an array or a scalar: an empty object, never null
        {R"("data":5,)", "{}"},
        {R"("data":null,)", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        heard.calls.clear();
        transport.Request("r", {}, heard.Reply("reply"));
        const int id = transport.sent().back().msgId;
        // The same text goes out once as a reply and once as a push, since both paths must give
        // the handler an object. For "data":5, the push frame reads
        // {"data":5,"route":"OnChat","msgId":0} and arrives as {}.
        transport.Deliver(Parse(std::string("{") + c.data + R"("route":"r","msgId":)" + std::to_string(id) + "}"));
        transport.Deliver(Parse(std::string("{") + c.data + R"("route":"OnChat","msgId":0})"));
        transport.Update();
        EXPECT_EQ(heard.calls, (std::vector<std::string>{std::string("reply ") + c.delivered,
                                                         std::string("push OnChat ") + c.delivered}));
    }
}

TEST_F(EnvelopeTest, AMissingMsgIdIsAPushAndAMissingRouteIsAbsent) {
    transport.Deliver(Parse(R"({"route":"reloadCash","data":{"userid":1}})"));
    transport.Deliver(Parse(R"({"msgId":0,"data":{}})"));
    transport.Update();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{R"(push reloadCash {"userid":1})", "push <none> {}"}));
}

TEST_F(EnvelopeTest, MalformedFramesAreDroppedAndTheNextGoodOneIsDelivered) {
    // This request stays open while the bad frames pass. Its reply at the end shows that none of
    // them used up the callback or stopped the frames behind them.
    transport.Request("r", {}, heard.Reply("reply"));
    const int id = transport.sent().back().msgId;
    platform::log::Capture log;
    // In turn: an array in place of an object, an id that is text, an id above the 32-bit limit of
    // 2147483647, and a number far too large for any integer.
    for (const char* frame : {R"([1,2,3])", R"({"msgId":"abc","route":"OnShoot"})",
                              R"({"msgId":99999999999,"route":"x"})", R"({"msgId":1.5e300})"}) {
        transport.Deliver(Parse(frame));
    }
    transport.Deliver(NodeRef());
    // A bare number equal to the open id is not an envelope and must not count as its reply.
    transport.Deliver(NodeRef(std::int32_t{id}));
    transport.Deliver(Parse(R"({"msgId":)" + std::to_string(id) + "}"));
    transport.Update();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"reply {}"});
    // Malformed frames are dropped silently, so a peer that sends many of them does not fill the
    // log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EnvelopeTest, AFailingHandlerIsLoggedAndTheNextMessagesStillArrive) {
    transport.Request("login", Parse(R"({"username":"camap","password":"hunter2"})"),
                      [](const NodeRef&) { throw std::runtime_error("bad reply"); });
    transport.Request("r", {}, heard.Reply("after"));
    // Replaces the handler from SetUp with one that throws for a single route, so failures in push
    // handlers are covered along with those in reply callbacks.
    transport.OnPush = [this](const std::optional<std::string>& route, const NodeRef&) {
        if (route == "bad") {
            throw Kestrum::JSONFormatError();
        }
        heard.calls.push_back("push " + route.value_or(""));
    };
    platform::log::Capture log;
    // All four messages are queued before the one Update, with each failing handler followed by a
    // working one, so an exception that escaped would lose the messages after it.
    transport.ReplyTo("login", Parse(R"({"ok":true,"password":"hunter2"})"));
    transport.Push("bad", Parse("{}"));
    transport.ReplyTo("r", Parse("{}"));
    transport.Push("good", Parse("{}"));
    transport.Update();

    EXPECT_EQ(heard.calls, (std::vector<std::string>{"after {}", "push good"}));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Reply to login failed: bad reply",
                                                     "Push bad failed: Input string was not in a correct format."}));
    // The password was in both the request and the reply, so this checks that a failure is logged
    // by route and exception text, without the message body.
    EXPECT_FALSE(log.Contains("hunter2"));
}

TEST_F(EnvelopeTest, NothingIsDeliveredAfterDisposeNotEvenTheRestOfTheRunningUpdate) {
    // The transport is disposed from inside its own callback, while the reply to b is already
    // queued behind it in the same Update.
    transport.Request("a", {}, [this](const NodeRef&) {
        heard.calls.emplace_back("a");
        transport.Dispose();
    });
    transport.Request("b", {}, heard.Reply("b"));
    transport.ReplyTo("a", Parse("{}"));
    transport.ReplyTo("b", Parse("{}"));
    transport.LoseConnection();
    transport.Update();
    // A second Update shows that the queued reply was discarded and not just put off.
    transport.Update();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"a"});
    EXPECT_FALSE(transport.Connected());
}

TEST_F(EnvelopeTest, ALostConnectionIsReportedOnceAndPendingCallbacksNeverRun) {
    int disconnects = 0;
    transport.OnDisconnect = [&] { ++disconnects; };
    transport.Request("r", {}, heard.Reply("r"));
    transport.LoseConnection();
    // The state changes at once, before any Update has run. The two Updates that follow check that
    // the loss is not reported again.
    EXPECT_FALSE(transport.Connected());
    transport.Update();
    transport.Update();
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_EQ(transport.PendingCount(), 1U) << "kept until the transport is dropped";
}

} // namespace
} // namespace RozIz::Libs
