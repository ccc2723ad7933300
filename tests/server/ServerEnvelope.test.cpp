// The server's reading of incoming envelopes: what it dispatches, what it drops, and how it
// writes replies and pushes the client can read.
#include "server/net/ServerEnvelope.hpp"

#include "messaging/codec/JSONCodec.hpp"
#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONData.hpp"
#include "messaging/json/JSONObject.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace server::net {
namespace {

using Kestrum::NodeRef;

// Feeds JSON trees to ServerEnvelope::Parse and checks the id, route and data that come out, then
// checks the opposite way with a push frame that is encoded and decoded again. Most inputs are
// rows of a table, each with its text and the expected result. Nodes that JSON text could not
// express exactly are built by hand in separate tests. The rows share one rule: an unusable root
// or id drops the whole frame, while an unusable route or body is replaced by an empty one and the
// envelope is kept.
struct EnvelopeCase {
    const char* name;
    const char* text;                  // JSON text of the decoded frame
    std::optional<std::int32_t> msgId; // nullopt: dropped
    // Empty for a dropped frame, and also for a kept one whose route cannot be used; msgId tells
    // the two apart.
    std::string route;
    // The data printed back as JSON text, so that a whole tree is compared at once.
    std::string data;
};

// The id rows stand at the edges: 2147483647 is the largest int32 and is kept, one more is
// dropped. A missing id counts as 0, a notification, but an id of the wrong type is not turned
// into 0. Rows with a bad route keep id 4, so the request can still be answered with an error.
const EnvelopeCase Cases[] = {
    {"request", R"({"data":{"a":1},"route":"login","msgId":7})", 7, "login", R"({"a":1})"},
    {"notification", R"({"data":{},"route":"shoot","msgId":0})", 0, "shoot", "{}"},
    {"missing id is a notification", R"({"route":"shoot"})", 0, "shoot", "{}"},
    {"largest id", R"({"route":"ping","msgId":2147483647})", 2147483647, "ping", "{}"},
    {"root is an array", R"([1,2])", std::nullopt, "", ""},
    {"negative id", R"({"route":"ping","msgId":-3})", std::nullopt, "", ""},
    {"id past int32", R"({"route":"ping","msgId":2147483648})", std::nullopt, "", ""},
    {"id as text", R"({"route":"ping","msgId":"x7"})", std::nullopt, "", ""},
    {"id as real", R"({"route":"ping","msgId":1.5})", std::nullopt, "", ""},
    {"id as object", R"({"route":"ping","msgId":{}})", std::nullopt, "", ""},
    {"id as boolean", R"({"route":"ping","msgId":true})", std::nullopt, "", ""},
    {"route missing", R"({"msgId":4})", 4, "", "{}"},
    {"route null", R"({"route":null,"msgId":4})", 4, "", "{}"},
    {"route container", R"({"route":["ping"],"msgId":4})", 4, "", "{}"},
    {"route with a space", R"({"route":"pi ng","msgId":4})", 4, "", "{}"},
    {"route too long", R"({"route":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","msgId":4})", 4,
     "", "{}"},
    {"numbered route", R"({"route":"rs103","msgId":4})", 4, "rs103", "{}"},
    {"data array", R"({"data":[1],"route":"ping","msgId":4})", 4, "ping", "{}"},
    {"data scalar", R"({"data":"x","route":"ping","msgId":4})", 4, "ping", "{}"},
    {"data null", R"({"data":null,"route":"ping","msgId":4})", 4, "ping", "{}"},
};

TEST(ServerEnvelope, ParseChecksIdRouteAndData) {
    for (const EnvelopeCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const auto envelope = ServerEnvelope::Parse(Kestrum::JSON::Parse(c.text));
        // Must stop the test on a mismatch, because the lines below read both optionals and one of
        // them would be empty.
        ASSERT_EQ(envelope.has_value(), c.msgId.has_value());
        if (!envelope) {
            // A frame dropped as expected has nothing more to compare.
            continue;
        }
        EXPECT_EQ(envelope->msgId, *c.msgId);
        EXPECT_EQ(envelope->route, c.route);
        EXPECT_EQ(envelope->data.ToString(), c.data);
    }
}

TEST(ServerEnvelope, AScalarOrAbsentRootIsDropped) {
    // Handed over as ready nodes: one holds a bare number, the other holds nothing at all.
    EXPECT_FALSE(ServerEnvelope::Parse(NodeRef(std::int32_t{5})).has_value());
    EXPECT_FALSE(ServerEnvelope::Parse(NodeRef()).has_value());
}

TEST(ServerEnvelope, ARouteWithAControlCharacterIsUnusable) {
    auto route = Kestrum::JSONData::Make(std::string_view{});
    route->SetValueText("ping\n"); // exactly that text: the JSON text parser would trim it
    auto frame = Kestrum::JSONObject::Make();
    frame->Add("route", NodeRef(route));
    frame->Add("msgId", NodeRef(std::int32_t{2}));
    const auto envelope = ServerEnvelope::Parse(frame);
    // The frame itself survives with its id; only the route is emptied.
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(envelope->route, "");
}

TEST(ServerEnvelope, ARouteMadeOfDigitsStillReadsAsItsText) {
    // The client types texts by their content, so a numeric route arrives as a number node.
    auto frame = Kestrum::JSONObject::Make();
    frame->Add("route", NodeRef(std::int32_t{103}));
    frame->Add("msgId", NodeRef(std::int32_t{2}));
    const auto envelope = ServerEnvelope::Parse(frame);
    ASSERT_TRUE(envelope.has_value());
    // The number node 103 has to come out as the text "103", or such a route could not be looked
    // up by name.
    EXPECT_EQ(envelope->route, "103");
}

TEST(ServerEnvelope, PushFrameDecodesAsTheClientReadsIt) {
    auto data = Kestrum::JSONObject::Make();
    data->Add("14", std::int64_t{730000});
    const Kestrum::BufferLease frame = ServerEnvelope::EncodePush("OnUpdateJackpot", data);
    // Goes through the compressed bytes and not the tree, so compression and encoding are covered
    // along with the layout.
    const NodeRef decoded = Kestrum::JSON::LoadFromQuickLzBytes(frame->Content());
    // A push carries id 0, which no reply uses, since a request's id is above 0.
    EXPECT_EQ(decoded.ToString(), R"({"data":{"14":730000},"route":"OnUpdateJackpot","msgId":0})");
    // Absent data is written as an empty object, so the reader finds a container under "data" in
    // either case.
    EXPECT_EQ(ServerEnvelope::Make(9, "ping", NodeRef()).ToString(), R"({"data":{},"route":"ping","msgId":9})");
}

} // namespace
} // namespace server::net
