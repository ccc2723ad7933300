// The five shapes in which a request's callback gets its reply.
#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSON.hpp"
#include "tests/kit/FakeNetworkClient.hpp"

#include <gtest/gtest.h>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using Kestrum::JSON::Parse;
using testkit::FakeNetworkClient;

// Each test runs the whole way of a reply: the facade sends, the fake transport answers by route,
// Update delivers the answer, and Record turns what the callback got into text for comparison.
class ReplyShapesTest : public ::testing::Test {
protected:
    // Sends through `send`, answers the route with `reply` and returns what the reply body
    // looks like after the callback ran.
    template <class Send>
    NodeRef Answer(const char* route, const char* reply, Send send) {
        // The request has to go out first, because the transport can only answer a route that was
        // asked for. The callback then runs inside Update, not inside ReplyTo.
        send();
        NodeRef body = Parse(reply);
        transport->ReplyTo(route, body);
        client.Update();
        // This is the same node that was handed to the transport, so anything the facade changed
        // in the reply shows up here.
        return body;
    }

    // Stays null until the factory fills it while client is being constructed. It must be declared
    // before client, since members are initialised in the order of their declaration.
    std::shared_ptr<FakeNetworkClient> transport;
    RozIzClient client{false, "127.0.0.1", 8888, FacadeWiring{.makeTransport = FakeNetworkClient::Factory(transport)}};
    std::vector<std::string> got;
    // Marks what the plain text would hide: a node that equals null gets the prefix "null ", and a
    // real array gets the suffix " array". An empty list is thus recorded as "[] array".
    NodeCallback Record = [this](const NodeRef& node) {
        got.push_back((node == nullptr ? "null " : "") + node.ToString() +
                      (node.As<Kestrum::JSONArray>() ? " array" : ""));
    };
};

// Four contents of data are tried: missing, a list, an object and a text. The callback gets an
// array each time, and only the real list brings its elements along.
TEST_F(ReplyShapesTest, DataAsArrayGivesAListWhateverTheServerPutThere) {
    const NodeRef missing = Answer("topWeek", R"({"ok":true})", [&] { client.GetTopWeek(50, 0, Record); });
    EXPECT_EQ(missing.ToString(), R"({"ok":true,"data":[]})") << "a missing list is added to the reply";
    Answer("topWeek", R"({"data":[{"n":"a"},{"n":"b"}]})", [&] { client.GetTopWeek(50, 0, Record); });
    const NodeRef object = Answer("getEvents", R"({"data":{"n":"a"}})", [&] { client.GetEvents(Record); });
    Answer("chatTxHistory", R"({"data":"none"})", [&] { client.ChatTXHistory(Record); });

    EXPECT_EQ(got, (std::vector<std::string>{"[] array", R"([{"n":"a"},{"n":"b"}] array)", "[] array", "[] array"}));
    EXPECT_EQ(object.ToString(), R"({"data":{"n":"a"}})") << "a wrong kind is not replaced";
}

// The member is passed on without the reply around it. When data is missing, the callback still
// runs, with a node that compares equal to null and prints as nothing, hence the bare "null ".
TEST_F(ReplyShapesTest, DataGivesTheMemberOrAPlaceholderEqualToNull) {
    Answer("getJackpot", R"({"data":{"11":1000}})", [&] { client.GetJackpot(Record); });
    Answer("topWeekRank", R"({"ok":false})", [&] { client.GetRankWeek(Record); });
    EXPECT_EQ(got, (std::vector<std::string>{R"({"11":1000})", "null "}));
}

// The key depends on the request: best for bestServer, data for the ranks. Two replies carry the
// other key as well, so reading the wrong one would give 1 instead of 9001 or 42.
TEST_F(ReplyShapesTest, OneIntegerIsReadFromItsKeyAndIsZeroWhenMissing) {
    std::vector<std::int32_t> ints;
    const IntCallback record = [&](std::int32_t value) { ints.push_back(value); };
    Answer("bestServer", R"({"best":9001,"data":1})", [&] { client.GetBestServer(1, record); });
    Answer("bestServer", R"({"ok":true})", [&] { client.GetBestServer(1, record); });
    Answer("rankCash", R"({"data":42,"best":1})", [&] { client.GetRankCash(100, record); });
    Answer("rankLevel", "{}", [&] { client.GetRankLevel(3, record); });
    EXPECT_EQ(ints, (std::vector<std::int32_t>{9001, 0, 42, 0}));
}

// The first chat is answered with ok false and its callback must run all the same. The other
// requests pass no callback or an empty one, which must neither be called nor leave the request
// waiting.
TEST_F(ReplyShapesTest, NoArgumentCallbacksRunOnAnyReplyAndMissingCallbacksAreFine) {
    int chats = 0;
    Answer("chat", R"({"ok":false})", [&] { client.Chat("hi", [&] { ++chats; }); });
    Answer("chat", "{}", [&] { client.Chat("hi"); });
    Answer("getCapcha", "{}", [&] { client.GetCapcha({}); });
    Answer("topWeek", "{}", [&] { client.GetTopWeek(1, 0, {}); });
    Answer("bestServer", "{}", [&] { client.GetBestServer(1, {}); });
    EXPECT_EQ(chats, 1);
    EXPECT_EQ(transport->PendingCount(), 0U) << "every reply was consumed";
}

// Nothing is unwrapped here: ok and cash reach the callback side by side, as the server sent them.
TEST_F(ReplyShapesTest, WholeReplyIsTheReplyBodyItself) {
    Answer("quit", R"({"ok":true,"cash":12000})", [&] { client.QuitGame(Record); });
    EXPECT_EQ(got, std::vector<std::string>{R"({"ok":true,"cash":12000})"});
}

} // namespace
} // namespace RozIz::Libs
