// The lobby home's road over loopback with the client's real facade: the messages kept for
// a player, the event banners, the big-win ticker, the slot jackpots before anybody signs in,
// the version check, and the version gate the sign-in replies carry.
#include "CommunityTestKit.hpp"
#include "messaging/LobbyConfig.hpp"
#include "messaging/json/JSONObject.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/Events.hpp"
#include "server/community/PendingMessages.hpp"
#include "server/community/TableWins.hpp"
#include "server/sqlite/SqliteError.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <gtest/gtest.h>

namespace server::community {
namespace {

using Transaction = accounts::AccountStore::Transaction;
using Kestrum::JSONObject;
using Kestrum::NodeRef;
using RozIz::client::CPlayer;
using testkit::TestClock;

// Exercises the lobby home's requests from the client facade to the database and back. Tests that
// need stored data write it straight through a store transaction, then ask over loopback, where
// Await passes in the callback and returns the reply for checking. Calls on a bare Connect come
// from a connection without a sign-in, while kept messages need a signed-in player. The version
// gate has its own fixture because its settings go in when the server is constructed, and its test
// changes the client's static configuration.
class LobbyHomeEndToEnd : public testkit::CommunityLoopback {};

TEST_F(LobbyHomeEndToEnd, KeptMessagesAreGivenOutOnceToTheirPlayerOnly) {
    const Player alice = SignIn("alice_player");
    const Player bob = SignIn("bob_player");
    // The order of adding matters: the reply is checked by position, cash first and rank second.
    Transact([&](Transaction& transaction) {
        auto cash = JSONObject::Make();
        // A negative amount, so the check below also shows that the sign survives storage and both
        // JSON passes.
        cash->Add("Cash", std::int64_t{-20000});
        cash->Add("Reason", "Hoàn tiền");
        PendingMessages::Add(transaction, alice.id, PendingMessageType::CashChangeByAdmin, cash, clock.Now());
        auto rank = JSONObject::Make();
        rank->Add("Rank", std::int32_t{0});
        rank->Add("Prize", "50000");
        PendingMessages::Add(transaction, alice.id, PendingMessageType::CashChangeByTopWeek, rank, clock.Now());
        // The data here is a bare string, not an object, and has to come back as one.
        PendingMessages::Add(transaction, bob.id, PendingMessageType::Raw, NodeRef("for bob"), clock.Now());
    });

    const NodeRef first = Await([&](auto cb) { alice.lobby->GetPendingMessages(cb); });
    ASSERT_EQ(first->Count(), 2);
    // Each item is JSON text, as the lobby parses it.
    const NodeRef cash = Kestrum::JSON::Parse(first[0]->Value());
    // The message type travels as a number: 1 for the change by an admin, 2 for the weekly top.
    EXPECT_EQ(cash["type"]->AsInt(), 1);
    EXPECT_EQ(cash["data"]["Cash"]->AsLong(), -20000);
    EXPECT_EQ(cash["data"]["Reason"]->Value(), "Hoàn tiền");
    const NodeRef rank = Kestrum::JSON::Parse(first[1]->Value());
    EXPECT_EQ(rank["type"]->AsInt(), 2);
    EXPECT_EQ(rank["data"]["Rank"]->AsInt(), 0);
    EXPECT_EQ(rank["data"]["Prize"]->Value(), "50000");

    // Asking uses the messages up, and a player with none left gets an empty list, not an error.
    EXPECT_EQ(Await([&](auto cb) { alice.lobby->GetPendingMessages(cb); })->Count(), 0) << "given out once";
    // Bob asks after Alice's two calls, so his message being there shows that her reads took only
    // her own.
    const NodeRef bobs = Await([&](auto cb) { bob.lobby->GetPendingMessages(cb); });
    ASSERT_EQ(bobs->Count(), 1);
    EXPECT_EQ(Kestrum::JSON::Parse(bobs[0]->Value())["data"]->Value(), "for bob");
}

TEST_F(LobbyHomeEndToEnd, EventsListTheRunningOnesWithTheirBannerAddresses) {
    const std::int64_t now = clock.Now();
    Transact([&](Transaction& transaction) {
        // The only one of the three whose span holds the present: it began a day ago and ends in
        // six days.
        static_cast<void>(Events::Add(transaction, {.title = "Đua top tuần",
                                                    .type = EventType::Banner,
                                                    .isNew = true,
                                                    .picture = "week-race.png",
                                                    .link = "https://roziz.invalid/race",
                                                    .info = "Top 10",
                                                    .startMs = now - TestClock::DayMs,
                                                    .endMs = now + 6 * TestClock::DayMs}));
        // This one closed a day ago and the next opens in a day, so each misses the present from a
        // different side.
        static_cast<void>(Events::Add(transaction, {.title = "ended",
                                                    .picture = "old.png",
                                                    .startMs = now - 9 * TestClock::DayMs,
                                                    .endMs = now - TestClock::DayMs}));
        static_cast<void>(Events::Add(transaction, {.title = "to come",
                                                    .picture = "new.png",
                                                    .startMs = now + TestClock::DayMs,
                                                    .endMs = now + 2 * TestClock::DayMs}));
    });
    // Asked on a connection nobody signed in on.
    const NodeRef events = Await([&](auto cb) { Connect(server.LobbyPort()).GetEvents(cb); });
    ASSERT_EQ(events->Count(), 1);
    const NodeRef banner = events[0];
    // Compares names and order together, so a renamed, added or moved field fails here.
    EXPECT_EQ(banner->Keys(), (std::vector<std::string>{"Title", "EventType", "IsNew", "IsShow", "IsHot", "UrlImage",
                                                        "EventId", "JoinEvent", "EventInfo", "dateStart", "dateEnd"}));
    EXPECT_EQ(banner["Title"]->Value(), "Đua top tuần");
    EXPECT_EQ(banner["EventType"]->AsInt(), 1);
    EXPECT_TRUE(banner["IsNew"]->AsBool());
    EXPECT_FALSE(banner["IsHot"]->AsBool());
    // The event stores only the file name; the server puts the banner address in front of it.
    EXPECT_EQ(banner["UrlImage"]->Value(), "http://127.0.0.1:8890/banners/week-race.png");
    EXPECT_EQ(banner["JoinEvent"]->Value(), "https://roziz.invalid/race");
    // Dates go out as day-month-year text. The start lies one day back and the end six days ahead,
    // which makes the seven days from 09 to 16.
    EXPECT_EQ(banner["dateStart"]->Value(), "09-06-2024");
    EXPECT_EQ(banner["dateEnd"]->Value(), "16-06-2024");
}

TEST_F(LobbyHomeEndToEnd, AnEventBreakingTheTablesRulesIsNotKept) {
    // The cases in turn: a path that climbs out of its folder, a name starting with a dot, an
    // empty name, a link that is no web address, a link with a space in it, and a start after the
    // end (2 against 1).
    for (const LobbyEvent& bad : {LobbyEvent{.picture = "../secret.png", .endMs = 1},
                                  LobbyEvent{.picture = ".hidden", .endMs = 1}, LobbyEvent{.picture = "", .endMs = 1},
                                  LobbyEvent{.picture = "a.png", .link = "javascript:alert(1)", .endMs = 1},
                                  LobbyEvent{.picture = "a.png", .link = "http://a b", .endMs = 1},
                                  LobbyEvent{.picture = "a.png", .startMs = 2, .endMs = 1}}) {
        SCOPED_TRACE(bad.picture + " " + bad.link);
        // The refusal surfaces as a database error out of the transaction, so a caller adding
        // events has to expect that type.
        EXPECT_THROW(Transact([&](Transaction& transaction) { Events::Add(transaction, bad); }), sqlite::SqliteError);
    }
}

TEST_F(LobbyHomeEndToEnd, TheTickerListsTheLatestBigWins) {
    Transact([&](Transaction& transaction) {
        // Three more than the table keeps: numbers run from 0 to Kept + 2, and the first three
        // have to go.
        for (int n = 0; n < TableWins::Kept + 3; ++n) {
            TableWins::Add(transaction, WinList::BigWins,
                           {.userId = 100001,
                            .nickname = "Shooter" + std::to_string(n),
                            .room = 2,
                            .fishType = 7,
                            .amount = 10000 + n,
                            .createdMs = clock.Now()});
        }
    });
    const NodeRef wins = Await([&](auto cb) { Connect(server.LobbyPort()).GetMessages(cb); });
    // Two limits apply: the table holds Kept wins, while one reply carries TickerEntries of them.
    ASSERT_EQ(wins->Count(), LobbyHomeService::TickerEntries);
    EXPECT_EQ(wins[0]["nickname"]->Value(), "Shooter" + std::to_string(TableWins::Kept + 2)) << "newest first";
    // Name and amount are built from the same n, so the two checks together show that the fields
    // come from one row.
    EXPECT_EQ(wins[0]["cashGain"]->AsLong(), 10000 + TableWins::Kept + 2);
    EXPECT_EQ(wins[0]["fishType"]->AsInt(), 7);
    EXPECT_EQ(wins[0]["tableIndex"]->AsInt(), 2);
    // Counted in the table itself, since the reply is cut to the ticker's length and cannot show
    // how many rows remain. Without a result row the count is -1, which cannot match.
    const std::int64_t kept = Transact([](Transaction& transaction) {
        auto count = transaction.Connection().Prepare("SELECT COUNT(*) FROM tableWins");
        return count.Step() ? count.ColumnInt(0) : -1;
    });
    EXPECT_EQ(kept, TableWins::Kept) << "the oldest go";
}

TEST_F(LobbyHomeEndToEnd, SlotJackpotsAnswerBeforeAnySignIn) {
    RozIz::Libs::RozIzClient& lobby = Connect(server.LobbyPort());
    const NodeRef jackpots = Await([&](auto cb) { lobby.GetSlotJackpot("slot1", 0, cb); });
    EXPECT_TRUE(jackpots["ok"]->AsBool());
    // Each counter stands at 5000 times the number in its key: 100 x 5000 = 500,000, and likewise
    // for 1000 and 10000.
    EXPECT_EQ(jackpots["Jackpot100"]->AsLong(), 500000);
    EXPECT_EQ(jackpots["Jackpot1000"]->AsLong(), 5000000);
    EXPECT_EQ(jackpots["Jackpot10000"]->AsLong(), 50000000);
    const NodeRef unknown = Await([&](auto cb) { lobby.GetSlotJackpot("slot9", 0, cb); });
    EXPECT_FALSE(unknown["ok"]->AsBool());
    // A client that copied a zero from a failed reply would overwrite good figures, so the field
    // has to be absent, not merely empty.
    EXPECT_FALSE(unknown->HasKey("Jackpot100")) << "the lobby's counters stay as they were";
}

TEST_F(LobbyHomeEndToEnd, TheVersionCheckAnswersWithTheUpdateAddress) {
    RozIz::Libs::RozIzClient& lobby = Connect(server.LobbyPort());
    const NodeRef current = Await([&](auto cb) { lobby.CheckVersion(CPlayer::VERSION_CODE, cb); });
    EXPECT_TRUE(current["ok"]->AsBool());
    // One below the accepted version is already refused, so the lowest allowed code is exactly the
    // client's own and that bound is inclusive.
    const NodeRef old = Await([&](auto cb) { lobby.CheckVersion(CPlayer::VERSION_CODE - 1, cb); });
    EXPECT_FALSE(old["ok"]->AsBool());
    EXPECT_EQ(old["err"]->AsInt(), errors::Outdated);
    EXPECT_EQ(old["url"]->Value(), "https://update.invalid/roziz");
}

// A server whose lowest accepted version lies one above this client's, so the client is outdated
// from the start.
class VersionGateEndToEnd : public server::testkit::LoopbackTest {
protected:
    // The settings are needed before the base class is built, when no member of this object exists
    // yet; that is why Gated is static.
    VersionGateEndToEnd() : LoopbackTest(Gated()) {}
    [[nodiscard]] static game::GameServerSettings Gated() {
        game::GameServerSettings settings = TestSettings();
        settings.community.minClientVersion = CPlayer::VERSION_CODE + 1;
        settings.community.updateUrl = "https://update.invalid/roziz-8";
        return settings;
    }
};

TEST_F(VersionGateEndToEnd, TheSignInRepliesCarryTheServersLowestVersion) {
    using RozIz::WebService::LobbyConfig;
    // The client's own values again after the test.
    const ::testkit::ScopedValue<std::int32_t> code(LobbyConfig::CodeVersion, LobbyConfig::CodeVersion);
    const ::testkit::ScopedValue<std::string> url(LobbyConfig::OutDateVersionUrl, LobbyConfig::OutDateVersionUrl);
    const NodeRef reply = Await([&](auto cb) {
        // Signs in with the outdated code. The server still accepts it and only reports its lowest
        // version; the comparison is left to the client.
        Connect(server.LobbyPort())
            .QuickLogin("gate-device", "android", "vi", "vn.roziz.client", CPlayer::VERSION_CODE, "", cb);
    });
    ASSERT_TRUE(reply["ok"]->AsBool());
    // An empty result means the parse succeeded. It also fills the static LobbyConfig fields that
    // the checks below read, so it has to run before them.
    ASSERT_FALSE(LobbyConfig::ParseJson(reply["meta"]).has_value()) << "the switches read whole";
    EXPECT_EQ(LobbyConfig::CodeVersion, CPlayer::VERSION_CODE + 1);
    EXPECT_LT(CPlayer::VERSION_CODE, LobbyConfig::CodeVersion) << "the client stops at the gate";
    EXPECT_EQ(LobbyConfig::OutDateVersionUrl, "https://update.invalid/roziz-8");
}

} // namespace
} // namespace server::community
