// The service switches: key-by-key overwriting, the agent list, list members, the writer.
#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSON.hpp"
#include "tests/kit/WireShape.hpp"

#include <gtest/gtest.h>

namespace RozIz::WebService {
namespace {

using Kestrum::NodeRef;
using Kestrum::JSON::Parse;

// Applies a "meta" the test expects to read.
void Apply(const NodeRef& meta) {
    // ParseJson returns an empty optional on success and otherwise a failure that names the key it
    // stopped at.
    if (const auto failure = LobbyConfig::ParseJson(meta)) {
        ADD_FAILURE() << "the meta does not read: " << failure->Text();
    }
}

// The written record without the members a test expects to change.
std::string WrittenExcept(std::initializer_list<const char*> keys) {
    // Going through text gives a separate tree. ToJson hands out its cached node, so removing keys
    // from that one directly would damage the record that later calls return.
    NodeRef copy = Parse(LobbyConfig::ToJson().ToString());
    for (const char* key : keys) {
        copy->Remove(key);
    }
    return copy.ToString();
}

// The switches are static and shared by the whole process, so this test relies on running before
// any test that applies a meta. GoogleTest keeps the order of declaration unless shuffling is
// turned on.
TEST(LobbyConfigTest, BuiltInDefaults) {
    EXPECT_TRUE(LobbyConfig::ActiveCashIn);
    EXPECT_EQ(LobbyConfig::ViettelCards.ToString(), "[10000,50000]");
    EXPECT_EQ(LobbyConfig::VTTR.ToString(), "[1,1,1,1,1,1,1,1]");
    EXPECT_EQ(LobbyConfig::CashOutViettelCards.ToString(), "[10000,20000,50000]");
    EXPECT_FLOAT_EQ(LobbyConfig::CashOutRate, 1.15F);
    EXPECT_EQ(LobbyConfig::CodeVersion, 1);
    EXPECT_EQ(LobbyConfig::OutDateVersionUrl, "");
    EXPECT_FLOAT_EQ(LobbyConfig::MinIdleSecondToActive, 600.0F);
    const auto agents = LobbyConfig::Distributors();
    ASSERT_EQ(agents.size(), 6U);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        EXPECT_EQ(agents[i].Address(), "Cả nước");
        // Of the six built-in agents the first three are of level 1 and the last three of level 2.
        // Their ids are checked only to have six digits, not for exact values.
        EXPECT_EQ(agents[i].Level(), i < 3 ? 1 : 2);
        EXPECT_GE(agents[i].Id(), 100000);
        EXPECT_LE(agents[i].Id(), 999999);
    }
}

TEST(LobbyConfigTest, AMetaChangesOnlyTheKeysItCarriesAndAlwaysRebuildsTheAgents) {
    // Starts from a list with one agent, so that the empty list further down is a real change and
    // not a leftover.
    Apply(Parse(R"({"dbtors":[{"id":1}]})"));
    const std::string before = WrittenExcept({"cin", "dbtors"});

    Apply(Parse(R"({"cin":0})"));
    EXPECT_FALSE(LobbyConfig::ActiveCashIn);
    EXPECT_TRUE(LobbyConfig::Distributors().empty()) << "no \"dbtors\": no agents";
    // Everything outside the two excluded keys must be written exactly as before, which covers the
    // members this test does not name.
    EXPECT_EQ(WrittenExcept({"cin", "dbtors"}), before);

    // The flag arrives as a number: 0 turned it off above, and 2 turns it on just as 1 would.
    Apply(Parse(R"({"cin":2,"code":8,"ourl":"https://update.example/x","mjfb":1.5})"));
    EXPECT_TRUE(LobbyConfig::ActiveCashIn);
    EXPECT_EQ(LobbyConfig::CodeVersion, 8);
    EXPECT_EQ(LobbyConfig::OutDateVersionUrl, "https://update.example/x");
    EXPECT_FLOAT_EQ(LobbyConfig::MinJoinFreeBc, 1.5F);

    // A login reply without "meta": the reply's placeholder keeps every switch.
    const NodeRef reply = Parse(R"({"ok":true})");
    Apply(reply["meta"]);
    EXPECT_TRUE(LobbyConfig::ActiveCashIn);
    EXPECT_EQ(LobbyConfig::CodeVersion, 8);
}

TEST(LobbyConfigTest, AReceivedListBecomesTheMemberItselfAndAWrongKindKeepsTheOldList) {
    const NodeRef meta = Parse(R"({"vic":[20000],"vnc":{"a":1},"moc":5})");
    // Holding the old nodes keeps them alive, so equal addresses below mean the same node and not
    // a new one at a reused address.
    const NodeRef oldVinaphone = LobbyConfig::VinaphoneCards;
    const NodeRef oldMobiphone = LobbyConfig::MobiphoneCards;
    // "vnc" carries an object and "moc" a number where a list belongs. Neither counts as a
    // failure, for Apply would report one; the old lists simply stay.
    Apply(meta);
    // Equal addresses show that the list is shared and not copied, so a later change to the
    // received meta would show in the switch too.
    EXPECT_EQ(LobbyConfig::ViettelCards.Ptr(), meta["vic"].Ptr());
    EXPECT_EQ(LobbyConfig::ViettelCards[0]->AsLong(), 20000);
    EXPECT_EQ(LobbyConfig::VinaphoneCards.Ptr(), oldVinaphone.Ptr());
    EXPECT_EQ(LobbyConfig::MobiphoneCards.Ptr(), oldMobiphone.Ptr());
}

TEST(LobbyConfigTest, AgentsArriveInOrderWithAbsentTextsKeptAbsent) {
    Apply(Parse(R"({"dbtors":[
        {"id":123456,"name":"Nguyễn An","phone":"0912.000.111","add":"Hà Nội","fb":"https://social.example/an","lv":2},
        {"id":654321},
        7]})"));
    const auto agents = LobbyConfig::Distributors();
    ASSERT_EQ(agents.size(), 3U);
    EXPECT_EQ(agents[0].Id(), 123456);
    EXPECT_EQ(agents[0].Name(), "Nguyễn An");
    EXPECT_EQ(agents[0].PhoneNumber(), "0912.000.111");
    EXPECT_EQ(agents[0].Address(), "Hà Nội");
    EXPECT_EQ(agents[0].FbUrl(), "https://social.example/an");
    EXPECT_EQ(agents[0].Level(), 2);
    EXPECT_EQ(agents[1].Id(), 654321);
    // An absent text stays distinguishable from an empty one, while absent numbers fall back to 0,
    // as the level below shows.
    EXPECT_EQ(agents[1].Name(), std::nullopt);
    EXPECT_EQ(agents[1].Level(), 0);
    EXPECT_EQ(agents[2].Id(), 0) << "an item that is not an object reads as defaults";

    // A "dbtors" of the wrong kind is not a failure either, but unlike the card lists it does not
    // keep the old value: the agents end up empty.
    Apply(Parse(R"({"dbtors":"many"})"));
    EXPECT_TRUE(LobbyConfig::Distributors().empty());
}

TEST(LobbyConfigTest, AMetaThatDoesNotReadChangesNothing) {
    Apply(Parse(R"({"cin":1,"atx":1,"dbtors":[{"id":5}]})"));
    const std::string before = LobbyConfig::ToJsonString();
    // Each meta opens with a valid "cin":0, so applying keys one by one would leave a visible
    // trace. The later values fail in different ways: text that is no number, integers too long to
    // fit, and an agent whose level of 300 exceeds the one byte it is written with. A fault inside
    // an agent is reported under "dbtors", not under the agent's own field.
    const struct {
        const char* meta;
        const char* key;
    } cases[] = {
        {R"({"cin":0,"code":"abc","atx":0})", "code"},
        {R"({"cin":0,"dc":123456789012345678901234567890})", "dc"},
        {R"({"cin":0,"vcg":"1234567890123456789012345678901234567890"})", "vcg"},
        {R"({"cin":0,"cir":"fast"})", "cir"},
        {R"({"cin":0,"vic":[1],"dbtors":[{"id":1},{"lv":300}]})", "dbtors"},
        {R"({"cin":0,"dbtors":[{"id":"abc"}]})", "dbtors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meta);
        const auto failure = LobbyConfig::ParseJson(Parse(c.meta));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->key, c.key);
        EXPECT_TRUE(LobbyConfig::ActiveCashIn) << "keys before the bad one stay as they were";
        EXPECT_EQ(LobbyConfig::Distributors().size(), 1U);
        // The text covers every written member, so it also proves that the valid "vic" list
        // standing before a broken agent was not taken over.
        EXPECT_EQ(LobbyConfig::ToJsonString(), before) << "and the cached text still holds";
    }
}

TEST(LobbyConfigTest, TheWriterKeepsItsOrderAndKindsAndIsCachedUntilTheNextParse) {
    Apply(Parse(R"({"cin":1,"cout":0,"dbtors":[{"id":5,"name":"A","lv":1}]})"));
    const NodeRef written = LobbyConfig::ToJson();
    const std::vector<std::string> keys = written->Keys();
    ASSERT_EQ(keys.size(), 43U);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 14),
              (std::vector<std::string>{"cin", "cout", "agen", "gico", "iap", "vitel", "vina", "mobi", "cir", "cor",
                                        "ali", "arg", "vic", "vnc"}));
    EXPECT_EQ(keys.back(), "dbtors");
    // Flags are written as 16-bit numbers and not as booleans, so the kind is checked along with
    // the value.
    EXPECT_EQ(testkit::WireShape(written["cin"]), "u16:1");
    EXPECT_EQ(testkit::WireShape(written["cout"]), "u16:0");
    EXPECT_EQ(testkit::WireShape(written["cor"]), "f32:1.15");
    // Absent texts are written as explicit nulls, so an agent has all six members whatever it
    // arrived with.
    EXPECT_EQ(testkit::WireShape(written["dbtors"]),
              "[{id=u32:5, name=str:A, phone=null:null, add=null:null, fb=null:null, lv=u8:1}]");

    const std::string text = LobbyConfig::ToJsonString();
    EXPECT_EQ(LobbyConfig::ToJsonString(), text);
    // The same node comes back as long as nothing is parsed. Since callers share it, whoever wants
    // to change the record has to copy it first.
    EXPECT_EQ(LobbyConfig::ToJson().Ptr(), written.Ptr());

    Apply(Parse(R"({"cout":1})"));
    // written still holds the old node, so the new one cannot sit at the same address. The text
    // differs as well: "cout" went from 0 to 1, and a meta without "dbtors" emptied the agents.
    EXPECT_NE(LobbyConfig::ToJson().Ptr(), written.Ptr());
    EXPECT_NE(LobbyConfig::ToJsonString(), text);
}

} // namespace
} // namespace RozIz::WebService
