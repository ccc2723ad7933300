// The community's and the card rooms' routes as a port serves them: the router, the services
// and a real store, with hostile bodies, the sign-in rule and the rules behind each screen
// that a fake network shows best (per-player marks, the ranking's order, the day's bounds).
#include "CommunityTestKit.hpp"
#include "server/cardrooms/CardRooms.hpp"
#include "server/community/Announcements.hpp"
#include "server/community/CommunityErrors.hpp"
#include "server/community/Rankings.hpp"
#include "server/routing/RouterErrors.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace server::community {
namespace {

using Transaction = accounts::AccountStore::Transaction;
using Kestrum::NodeRef;

// Runs requests through the router and the services against a real store and reads back the
// decoded replies. Ask puts a body on the fake network and keeps delivering the worker pool's
// results until the reply with its message id appears, speaking as connection "1" unless told
// otherwise. Transact reaches the same store directly, to set up rows that no route here writes or
// to read what a route left. Time comes from the fixture's clock, which stands still until a test
// advances it, so a test has to move it to reach another day or week.
class CommunityRoutes : public testkit::CommunityRoutesTest {
protected:
    // Keeps the reply's order, since the ranking tests compare whole lists to check who stands
    // above whom.
    [[nodiscard]] std::vector<std::string> Nicknames(const NodeRef& list) const {
        std::vector<std::string> names;
        for (int i = 0; i < list->Count(); ++i) {
            names.push_back(list[i]["nickname"]->Value());
        }
        return names;
    }
    // Keeps the reply's order too, so that comparing with a list of ids checks both which
    // announcements are shown and how they are sorted.
    [[nodiscard]] std::vector<std::int64_t> Ids(const NodeRef& list) const {
        std::vector<std::int64_t> ids;
        for (int i = 0; i < list->Count(); ++i) {
            ids.push_back(list[i]["Id"].To<std::int64_t>());
        }
        return ids;
    }
};

// Signing in comes first because an unsigned connection would be answered NotSignedIn whatever its
// body, and the body checks would never be reached.
TEST_F(CommunityRoutes, MalformedBodiesAreRefusedWithTheRoutesInvalidReply) {
    SignIn("1", "alice_player");
    const std::string longText(1001, 'a');
    const std::string longName(65, 's');
    struct Case {
        const char* route;
        std::string body;
    };
    const std::vector<Case> invalid = {
        {"readAnnouncement", "{}"},
        {"readAnnouncement", R"({"Id":"one"})"},
        {"readAnnouncement", R"({"Id":0})"},
        {"readAnnouncement", R"({"Id":-5})"},
        {"readAnnouncement", R"({"Id":2147483648})"},
        {"readAnnouncement", R"({"Id":1.5})"},
        {"delAnnouncement", R"({"Id":[1]})"},
        {"delAnnouncement", R"({"Id":null})"},
        {"feedback", "{}"},
        {"feedback", R"({"content":""})"},
        {"feedback", R"({"content":" \n\t "})"},
        {"feedback", R"({"content":"bell\u0007"})"},
        {"feedback", R"({"content":")" + longText + R"("})"},
        {"feedback", R"({"content":{"a":1}})"},
        {"topWeek", "{}"},
        {"topWeek", R"({"limit":0,"index":0})"},
        {"topMonth", R"({"limit":-1,"index":0})"},
        {"topMonth", R"({"limit":50,"index":-1})"},
        {"topWeek", R"({"limit":"many","index":0})"},
        {"getJackpotHistory", "{}"},
        {"getJackpotHistory", R"({"limit":0})"},
        {"verifyPhone", "{}"},
        {"verifyPhone", R"({"phone":"0912"})"},
        {"verifyPhone", R"({"phone":"+84912345678"})"},
        {"verifyPhone", R"({"phone":"09123456789012345"})"},
        {"verifyPhone", R"({"phone":"09 1234 5678"})"},
        {"verifyPin", R"({"phone":"0912345678"})"},
        {"verifyPin", R"({"phone":"0912345678","pin":"12345"})"},
        {"verifyPin", R"({"phone":"0912345678","pin":"12345a"})"},
        {"verifyPin", R"({"phone":"0912345678","pin":1234567})"},
        {"viewAds", "{}"},
        {"viewAds", R"({"type":2})"},
        {"viewAds", R"({"type":-1})"},
        {"SL1", "{}"},
        {"SL1", R"({"name":"no-such-slot","Blind":0})"},
        {"SL1", R"({"name":")" + longName + R"("})"},
        {"checkVersion", "{}"},
        {"checkVersion", R"({"vcode":"seven"})"},
        {"checkVersion", R"({"vcode":-1})"},
        {"checkVersion", R"({"vcode":9223372036854775807})"},
    };
    for (const Case& c : invalid) {
        // The trace is cut at 80 characters so that the body with 1001 letters does not flood a
        // failure message.
        SCOPED_TRACE(std::string(c.route) + " " + c.body.substr(0, 80));
        const NodeRef reply = Ask(c.route, c.body);
        EXPECT_EQ(reply["ok"], false);
        EXPECT_EQ(ErrOf(reply), errors::Invalid);
    }
    // The card rooms' routes answer a bad request with a bare code instead of ok and err.
    // Comparing the whole reply as text also proves that nothing else is sent with it.
    const std::vector<Case> badRooms = {
        {"rs103", "{}"},
        {"rs103", R"({"gid":0,"rank":0})"},
        {"rs103", R"({"gid":8,"rank":0})"},
        {"rs103", R"({"gid":3,"rank":-1})"},
        {"rs103", R"({"gid":3,"rank":101})"},
        {"rs103", R"({"gid":"tlmn","rank":0})"},
        {"rs102", "{}"},
        {"rs102", R"({"gid":3})"},
        {"rs102", R"({"gid":3,"rid":0,"password":"","toView":false})"},
        {"rs102", R"({"gid":3,"rid":-1,"password":"","toView":false})"},
        {"rs102", R"({"gid":3,"rid":1,"password":{},"toView":false})"},
        {"rs102", R"({"gid":3,"rid":1,"password":"","toView":2})"},
    };
    for (const Case& c : badRooms) {
        SCOPED_TRACE(std::string(c.route) + " " + c.body);
        EXPECT_EQ(Ask(c.route, c.body).ToString(), R"({"code":400})");
    }
}

// Counterpart of the refusals above: a number of the right type that is merely too large for a
// page or a list is still answered. A new limit on these fields must therefore clamp rather than
// reject.
TEST_F(CommunityRoutes, HugeNumbersAreBoundedNotRefused) {
    SignIn("1", "alice_player");
    // Multiplying this limit by this index would not fit in 64 bits, so the row to start from
    // cannot be computed from the raw values.
    const NodeRef deep = Ask("topWeek", R"({"limit":9223372036854775807,"index":9223372036854775807})");
    EXPECT_EQ(deep["ok"], true);
    EXPECT_EQ(deep["data"]->Count(), 0) << "past the deepest page";
    EXPECT_EQ(Ask("getJackpotHistory", R"({"limit":2147483647})")["ok"], true);
    EXPECT_EQ(Ask("rs103", R"({"gid":3,"rank":0})")["data"]->Count(), 4);
    // The id is well formed but names no room, hence 404, whereas the ids 0 and -1 above are
    // malformed and get 400.
    EXPECT_EQ(Ask("rs102", R"({"gid":3,"rid":9223372036854775807,"password":"","toView":false})").ToString(),
              R"({"code":404})");
}

// The connection "anonymous" is never opened by SignIn. The body {} is invalid for many of these
// routes, so getting NotSignedIn shows that the sign-in rule is applied before the body is looked
// at, for the card rooms' routes as well.
TEST_F(CommunityRoutes, EveryPlayersRouteNeedsASignedInConnection) {
    for (const char* route : {"getPendingMessages",
                              "getAnnouncement",
                              "readAnnouncement",
                              "delAnnouncement",
                              "feedback",
                              "topWeek",
                              "topMonth",
                              "topWeekRank",
                              "topMonthRank",
                              "getJackpotHistory",
                              "getBcHistory",
                              "verifyPhone",
                              "verifyPin",
                              "getDailyStatus",
                              "getFreeGoldList",
                              "getDailyItems",
                              "lastTimeViewAds",
                              "viewAds",
                              "rs103",
                              "rs102"}) {
        SCOPED_TRACE(route);
        EXPECT_EQ(ErrOf(Ask(route, "{}", "anonymous")), routing::errors::NotSignedIn);
    }
    // The lobby asks for these before anybody signs in; the answers are public.
    EXPECT_EQ(Ask("getEvents", "{}", "anonymous")["ok"], true);
    EXPECT_EQ(Ask("getMessages", "{}", "anonymous")["ok"], true);
    // The public routes still check their bodies, so SL1 and checkVersion need valid ones here to
    // be answered ok.
    EXPECT_EQ(Ask("SL1", R"({"name":"slot1","Blind":0})", "anonymous")["ok"], true);
    EXPECT_EQ(Ask("checkVersion", R"({"vcode":7})", "anonymous")["ok"], true);
}

TEST_F(CommunityRoutes, ReadAndDeletedMarksArePerPlayer) {
    const std::int64_t alice = SignIn("1", "alice_player");
    const std::int64_t bob = SignIn("2", "bob_player");
    // An empty recipient posts to everybody and an account id to that player alone; the new
    // announcement's id comes back. The clock does not move between the four posts, so their times
    // are equal and the newest-first order expected below cannot rest on time alone.
    const auto post = [&](std::optional<std::int64_t> to, const char* text) {
        return Transact([&](Transaction& transaction) {
            return Announcements::Post(transaction, to, AnnouncementType::Admin, text, clock.Now());
        });
    };
    const std::int64_t first = post(std::nullopt, "for everybody");
    const std::int64_t second = post(std::nullopt, "for everybody, later");
    const std::int64_t toAlice = post(alice, "for alice");
    const std::int64_t toBob = post(bob, "for bob");

    EXPECT_EQ(Ask("readAnnouncement", R"({"Id":)" + std::to_string(first) + "}")["ok"], true);
    // Marking twice must succeed, since a client may send the same mark again.
    EXPECT_EQ(Ask("readAnnouncement", R"({"Id":)" + std::to_string(first) + "}")["ok"], true) << "read again";
    EXPECT_EQ(Ask("delAnnouncement", R"({"Id":)" + std::to_string(second) + "}")["ok"], true);
    // The three ids are one that alice deleted, one addressed to bob and one never posted. All get
    // the same error, so the reply does not tell a player whether another's announcement exists.
    for (const std::int64_t hidden : {second, toBob, toAlice + 100}) {
        SCOPED_TRACE(hidden);
        EXPECT_EQ(ErrOf(Ask("readAnnouncement", R"({"Id":)" + std::to_string(hidden) + "}")), errors::NoAnnouncement);
        EXPECT_EQ(ErrOf(Ask("delAnnouncement", R"({"Id":)" + std::to_string(hidden) + "}")), errors::NoAnnouncement);
    }

    // The list "all" holds what was posted to everybody and "me" what was posted to this player.
    // Stat is 1 once the player has read the entry and 0 until then.
    const NodeRef mine = Ask("getAnnouncement", "{}", "1")["data"];
    EXPECT_EQ(Ids(mine["all"]), std::vector<std::int64_t>{first});
    EXPECT_EQ(mine["all"][0]["Stat"].To<std::int32_t>(), 1);
    EXPECT_EQ(Ids(mine["me"]), std::vector<std::int64_t>{toAlice});
    EXPECT_EQ(mine["me"][0]["Stat"].To<std::int32_t>(), 0);
    EXPECT_EQ(mine["me"][0]["Type"].To<std::int32_t>(), 2);
    EXPECT_EQ(mine["me"][0]["Content"]->Value(), "for alice");

    // Bob's view is checked after alice's marks: the one she deleted is still listed for him and
    // the one she read is still unread.
    const NodeRef bobs = Ask("getAnnouncement", "{}", "2")["data"];
    EXPECT_EQ(Ids(bobs["all"]), (std::vector<std::int64_t>{second, first})) << "newest first, both new for bob";
    EXPECT_EQ(bobs["all"][0]["Stat"].To<std::int32_t>(), 0);
    EXPECT_EQ(bobs["all"][1]["Stat"].To<std::int32_t>(), 0);
    EXPECT_EQ(Ids(bobs["me"]), std::vector<std::int64_t>{toBob});
}

// Five more are posted than the list shows, numbered from 0, so the newest is Listed + 4 and the
// oldest five, 0 to 4, drop out. The posts share one time, so the cut has to order equal times as
// well.
TEST_F(CommunityRoutes, TheMailboxListsTheNewestOfEachList) {
    SignIn("1", "alice_player");
    Transact([&](Transaction& transaction) {
        for (int n = 0; n < Announcements::Listed + 5; ++n) {
            static_cast<void>(Announcements::Post(transaction, std::nullopt, AnnouncementType::System,
                                                  "news " + std::to_string(n), clock.Now()));
        }
    });
    const NodeRef all = Ask("getAnnouncement", "{}")["data"]["all"];
    ASSERT_EQ(all->Count(), Announcements::Listed);
    EXPECT_EQ(all[0]["Content"]->Value(), "news " + std::to_string(Announcements::Listed + 4));
}

TEST_F(CommunityRoutes, FeedbackIsKeptCleanAndBoundedPerDay) {
    const std::int64_t alice = SignIn("1", "alice_player");
    EXPECT_EQ(Ask("feedback", R"({"content":"Cá mập\nkhông chết"})")["ok"], true);
    // Counts from 1 because the message above already used one of the day's places; after the loop
    // the limit is reached exactly and the next message is refused.
    for (int more = 1; more < CommunitySettings{}.feedbackPerDay; ++more) {
        EXPECT_EQ(Ask("feedback", R"({"content":"again"})")["ok"], true);
    }
    EXPECT_EQ(ErrOf(Ask("feedback", R"({"content":"one too many"})")), errors::TooMuchFeedback);
    // The clock moves from Monday 10:00 to Tuesday 10:00 in the server's zone, which opens a new
    // day's allowance.
    clock.Advance(testkit::TestClock::DayMs);
    EXPECT_EQ(Ask("feedback", R"({"content":"a new day"})")["ok"], true);

    const auto [count, first] = Transact([&](Transaction& transaction) {
        // One row brings both the number of the player's messages and the text of the earliest,
        // found by the lowest id. Both uses of ?1 take the single bound value.
        auto select = transaction.Connection().Prepare(
            "SELECT COUNT(*), (SELECT content FROM feedback WHERE userId = ?1 ORDER BY id LIMIT 1) FROM feedback "
            "WHERE userId = ?1");
        select.Bind(1, alice);
        // ASSERT_TRUE cannot stand here, because it returns without a value and this lambda
        // returns a pair.
        EXPECT_TRUE(select.Step());
        return std::pair(select.ColumnInt(0), select.ColumnText(1));
    });
    // The full first day plus one message of the second: the refused message was not stored.
    EXPECT_EQ(count, CommunitySettings{}.feedbackPerDay + 1);
    EXPECT_EQ(first, "Cá mập không chết") << "a line break kept as a space";
}

TEST_F(CommunityRoutes, RankingsOrderTiesByWhoReachedTheTotalFirst) {
    const std::int64_t alice = SignIn("1", "alice_player");
    const std::int64_t bob = SignIn("2", "bob_player");
    const std::int64_t carol = SignIn("3", "carol_player");
    const std::int64_t dave = SignIn("4", "dave_player");
    // Only alice and carol get nicknames, so bob shows what the ranking lists for a player without
    // one: "ID " and the account's number.
    ASSERT_EQ(store.SetNickname(alice, "AliceFish"), accounts::NicknameStatus::Updated);
    ASSERT_EQ(store.SetNickname(carol, "CarolFish"), accounts::NicknameStatus::Updated);
    // Must give the same week as the server's own calendar, so it uses the same clock and the same
    // offset, 420 minutes for UTC+7; otherwise the rows below would land in a week that topWeek
    // does not read.
    const std::int64_t week = Calendar::WeekOf(Calendar(clock.Function(), 420).Today());
    // Writes a change straight into a week's totals with a time of its own choosing, independent
    // of the fixture's clock, so the test decides who reached a total first.
    const auto add = [&](std::int64_t user, std::int64_t change, std::int64_t atMs, std::int64_t weekKey) {
        Transact([&](Transaction& transaction) {
            Rankings::Add(transaction, {RankingPeriod::Week, weekKey}, user, change, atMs);
        });
    };
    add(bob, 500, 1000, week);   // reaches 500 first
    add(alice, 300, 2000, week); // then alice, with two stays
    add(alice, 200, 3000, week);
    add(carol, 900, 4000, week);
    add(dave, -100, 5000, week);          // a loss is not ranked
    add(dave, 1'000'000, 6000, week - 1); // last week's

    const NodeRef top = Ask("topWeek", R"({"limit":50,"index":0})")["data"];
    // Carol leads with 900. Bob and alice both have 500, but bob had it at 1000 and alice only
    // with her second change at 3000, so bob stands above her. Dave's total of -100 keeps him off
    // the list.
    EXPECT_EQ(Nicknames(top), (std::vector<std::string>{"CarolFish", "ID " + std::to_string(bob), "AliceFish"}));
    EXPECT_EQ(top[0]["cash"].To<std::int64_t>(), 900);
    EXPECT_EQ(top[1]["cash"].To<std::int64_t>(), 500);
    EXPECT_EQ(top[2]["cash"].To<std::int64_t>(), 500);
    EXPECT_EQ(top[0]["level"].To<std::int32_t>(), 1);
    EXPECT_EQ(top[0]["avatar"]->Value(), "0");
    // The index counts pages, not rows: with a limit of 2, page 1 skips carol and bob and leaves
    // alice alone. Taken as a row offset it would give bob and alice.
    EXPECT_EQ(Nicknames(Ask("topWeek", R"({"limit":2,"index":1})")["data"]), std::vector<std::string>{"AliceFish"});
    EXPECT_EQ(Ask("topMonth", R"({"limit":50,"index":0})")["data"]->Count(), 0) << "the month has its own totals";

    struct Own {
        const char* client;
        std::int64_t rank;
        std::int64_t cash;
    };
    // Ranks count from 0. A player who is not ranked gets -1 but still sees the total, here dave's
    // loss of 100 without last week's million.
    for (const Own& own : {Own{"3", 0, 900}, Own{"2", 1, 500}, Own{"1", 2, 500}, Own{"4", -1, -100}}) {
        SCOPED_TRACE(own.client);
        const NodeRef place = Ask("topWeekRank", "{}", own.client)["data"];
        EXPECT_EQ(place["rank"].To<std::int64_t>(), own.rank);
        EXPECT_EQ(place["cash"].To<std::int64_t>(), own.cash);
    }
    EXPECT_EQ(Ask("topWeekRank", "{}", "1")["data"]["nickname"]->Value(), "AliceFish");

    // Seven days on from a Monday is the next Monday, so the key read by the route grows by one
    // and the rows added above no longer match it.
    clock.Advance(7 * testkit::TestClock::DayMs);
    EXPECT_EQ(Ask("topWeek", R"({"limit":50,"index":0})")["data"]->Count(), 0) << "a new week starts empty";
}

// The first sum, Max - 5 plus Max, would overflow and must stop at Max. From there the lowest
// 64-bit value brings the total to -1, and adding it once more would fall below the range, so it
// must stop at the minimum.
TEST_F(CommunityRoutes, ATotalSaturatesInsteadOfOverflowing) {
    const std::int64_t alice = SignIn("1", "alice_player");
    const RankingKey key{RankingPeriod::Month, 1};
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    const std::int64_t total = Transact([&](Transaction& transaction) {
        Rankings::Add(transaction, key, alice, Max - 5, 1);
        Rankings::Add(transaction, key, alice, Max, 2);
        // Reads the total inside the same transaction, before Transact commits it; the second
        // block then starts from the committed Max.
        return Rankings::TotalOf(transaction, key, alice);
    });
    EXPECT_EQ(total, Max);
    const std::int64_t low = Transact([&](Transaction& transaction) {
        Rankings::Add(transaction, key, alice, std::numeric_limits<std::int64_t>::min(), 3);
        Rankings::Add(transaction, key, alice, std::numeric_limits<std::int64_t>::min(), 4);
        return Rankings::TotalOf(transaction, key, alice);
    });
    EXPECT_EQ(low, std::numeric_limits<std::int64_t>::min());
}

TEST_F(CommunityRoutes, ACheckInTheBalanceCannotTakeRecordsNothing) {
    const std::int64_t alice = SignIn("1", "alice_player");
    // With the balance at the largest 64-bit value, any positive reward would overflow it.
    ASSERT_TRUE(store.SetBalance(alice, std::numeric_limits<std::int64_t>::max()).Ok());
    const NodeRef refused = Ask("getDailyItems", "{}");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(ErrOf(refused), errors::Rewards::NoRoom);
    EXPECT_EQ(Ask("getDailyStatus", "{}")["data"]["dayGold"].To<std::int32_t>(), 0) << "the day stays unchecked";

    // The clock has not moved, so this is the same day. The check-in can succeed now only because
    // the refused attempt did not use it up.
    ASSERT_TRUE(store.SetBalance(alice, 0).Ok());
    const NodeRef checkedIn = Ask("getDailyItems", "{}");
    EXPECT_EQ(checkedIn["ok"], true);
    EXPECT_EQ(checkedIn["cash"].To<std::int64_t>(), 1000);
    // The store's balance must match the cash in the reply: 0 plus the first check-in's 1000.
    EXPECT_EQ(store.Find(alice)->cash, 1000);
}

TEST_F(CommunityRoutes, TheRewardTableIsDataWithAPlaceForEveryCell) {
    SignIn("1", "alice_player");
    // The fixture's services already exist when these rows change, so the reply has to reflect the
    // table as it is now and not amounts fixed at their start.
    Transact([](Transaction& transaction) {
        transaction.Connection().Execute("DELETE FROM checkInRewards WHERE count = 3");
        transaction.Connection().Execute("UPDATE checkInRewards SET cash = 2500 WHERE count = 2");
    });
    const NodeRef table = Ask("getFreeGoldList", "{}")["data"];
    ASSERT_EQ(table->Count(), 31);
    // Each row holds the count, its cash and its chest. The list counts from 0 and the check-ins
    // from 1, so row p stands for count p + 1, and the deleted count 3 must still fill row 2 or
    // every later row would shift. Only the counts 7, 14, 21 and 28 carry a chest.
    for (int p = 0; p < 31; ++p) {
        SCOPED_TRACE(p + 1);
        ASSERT_EQ(table[p]->Count(), 3);
        EXPECT_EQ(table[p][0].To<std::int32_t>(), p + 1);
        const bool milestone = p + 1 == 7 || p + 1 == 14 || p + 1 == 21 || p + 1 == 28;
        EXPECT_EQ(table[p][2].To<std::int64_t>() > 0, milestone);
    }
    EXPECT_EQ(table[1][1].To<std::int64_t>(), 2500);
    EXPECT_EQ(table[2][1].To<std::int64_t>(), 0) << "a count the table lacks gives nothing";
    EXPECT_EQ(table[27][2].To<std::int64_t>(), 50000) << "the whole month's chest";
}

TEST_F(CommunityRoutes, CardRoomsListTheirGameAndRankAndHideTheirPasswords) {
    SignIn("1", "alice_player");
    accounts::PasswordHasher hasher(accounts::PasswordHashLimits::Minimum());
    // Add takes a finished hash, not the password, and the table itself refuses a plain text in
    // that column. The returned id is used below to recognise the room.
    const std::int64_t locked = Transact([&](Transaction& transaction) {
        return cardrooms::CardRooms::Add(transaction, {.gameId = 3,
                                                       .rank = 1,
                                                       .name = "Phòng kín",
                                                       .blind = 50000,
                                                       .maxPlayer = 2,
                                                       .passwordHash = hasher.Hash("room-pass")});
    });
    const NodeRef rooms = Ask("rs103", R"({"gid":3,"rank":1})");
    EXPECT_EQ(rooms["code"].To<std::int32_t>(), 200);
    // Four rooms of this game and rank come with the schema, and the added one is listed after
    // them, at index 4.
    ASSERT_EQ(rooms["data"]->Count(), 5);
    const NodeRef last = rooms["data"][4];
    EXPECT_EQ(last["id"].To<std::int64_t>(), locked);
    EXPECT_EQ(last["name"]->Value(), "Phòng kín");
    EXPECT_EQ(last["blind"].To<std::int64_t>(), 50000);
    EXPECT_EQ(last["maxPlayer"].To<std::int32_t>(), 2);
    EXPECT_EQ(last["numberOfPlayer"].To<std::int32_t>(), 0);
    EXPECT_EQ(last["isLock"], true);
    // isLock is all a client may learn about the password; the hash must not appear even under its
    // column's name.
    EXPECT_FALSE(last->HasKey("passwordHash"));
    EXPECT_EQ(rooms["data"][0]["name"]->Value(), "default");
    EXPECT_EQ(rooms["data"][0]["isLock"], false);
    // Game 1 is a valid game without rooms of this rank, so it gets an empty list, unlike game 8,
    // which is refused with 400.
    EXPECT_EQ(Ask("rs103", R"({"gid":1,"rank":0})")["data"]->Count(), 0) << "no rooms of another game";
    EXPECT_EQ(Ask("rs102", R"({"gid":1,"rid":1,"password":"","toView":false})").ToString(), R"({"code":404})")
        << "a room of another game is not found";
}

} // namespace
} // namespace server::community
