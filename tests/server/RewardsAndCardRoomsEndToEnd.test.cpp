// The free-gold popup's and the card-room browser's roads over loopback with the client's
// real facade: the check-in calendar on the server's days, the second check-in refused, the
// milestone chests, the ad-view times, and joining locked and open rooms.
#include "CommunityTestKit.hpp"
#include "server/cardrooms/CardRooms.hpp"
#include "server/community/CommunityErrors.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

namespace server::community {
namespace {

using Transaction = accounts::AccountStore::Transaction;
using Kestrum::NodeRef;
using RozIz::client::GameId;
using testkit::TestClock;

// Checks daily check-ins, ad views and room joins by comparing the client's replies with the
// server's stored state. The first two depend on the shared test clock, which starts on the 10th
// of June at 10:00 in the server's zone, so each expected day follows from the sum of the Advance
// calls made before it. CheckIn changes the calendar and Status only reads it, with Cells
// flattening the calendar for comparison. The room test needs no time, but adds its own locked
// room through a store transaction.
class RewardsAndCardRoomsEndToEnd : public testkit::CommunityLoopback {
protected:
    NodeRef CheckIn(const Player& player) {
        return Await([&](auto cb) { player.lobby->GetDailyItem(cb); });
    }
    NodeRef Status(const Player& player) {
        return Await([&](auto cb) { player.lobby->GetDailyStatus(cb); });
    }
    // Gives one number per day of the month, with the day at index day - 1: 1 for a day checked
    // in, 0 for any other. Comparing the whole vector also checks the length of the month.
    [[nodiscard]] static std::vector<std::int32_t> Cells(const NodeRef& status) {
        std::vector<std::int32_t> cells;
        const NodeRef items = status["data"]["dayItem"];
        for (int i = 0; i < items->Count(); ++i) {
            cells.push_back(items[i]->AsInt());
        }
        return cells;
    }
    NodeRef Join(const Player& player, std::int64_t room, std::string_view password, bool toView = false) {
        return Await([&](auto cb) { player.lobby->JoinTable(GameId::TLMN_DL, room, password, toView, cb); });
    }
};

TEST_F(RewardsAndCardRoomsEndToEnd, ACheckInADayOnTheServersCalendar) {
    const Player alice = SignIn("alice_player");
    const NodeRef before = Status(alice);
    ASSERT_TRUE(before["ok"]->AsBool());
    EXPECT_EQ(before["data"]["dayGold"]->AsInt(), 0);
    EXPECT_EQ(Cells(before), std::vector<std::int32_t>(30, 0)) << "June has 30 days";

    const NodeRef first = CheckIn(alice);
    ASSERT_TRUE(first["ok"]->AsBool());
    EXPECT_EQ(first["add"]->AsLong(), 1000);
    // The starting 100000 plus the 1000 given; the stored balance is compared as well, so the
    // reply cannot merely claim it.
    EXPECT_EQ(first["cash"]->AsLong(), 101000);
    EXPECT_EQ(first["rf"]->AsInt(), 0);
    EXPECT_EQ(first["sn"]->AsInt(), 0);
    // Counts the check-ins of this month and is not the date: the first is 1 although it falls on
    // the 10th.
    EXPECT_EQ(first["day"]->AsInt(), 1);
    EXPECT_EQ(server.Accounts().Find(alice.id)->cash, 101000);

    // 10:00 in the server's zone; the day ends at 17:00 UTC.
    clock.Advance(14 * 60 * 60 * 1000 - 1);
    const NodeRef second = CheckIn(alice);
    EXPECT_FALSE(second["ok"]->AsBool());
    EXPECT_EQ(second["err"]->AsInt(), errors::Rewards::AlreadyCheckedIn);
    // A refusal carries -1 here instead of the balance, so the real balance has to be read from
    // the account below.
    EXPECT_EQ(second["cash"]->AsLong(), -1) << "Hôm nay bạn đã báo danh rồi";
    EXPECT_LT(second["add"]->AsLong(), 0) << "no alert";
    EXPECT_EQ(second["day"]->AsInt(), 1);
    EXPECT_EQ(server.Accounts().Find(alice.id)->cash, 101000) << "given once";

    // The refused attempt left no trace: the count stays 1 and a single cell is set.
    const NodeRef checked = Status(alice);
    EXPECT_EQ(checked["data"]["dayGold"]->AsInt(), 1);
    std::vector<std::int32_t> expected(30, 0);
    expected[9] = 1; // the 10th
    EXPECT_EQ(Cells(checked), expected);

    // Adds the millisecond held back above: 50,399,999 + 1 is exactly 14 hours, which takes 10:00
    // to midnight, so the new day begins at that very instant.
    clock.Advance(1);
    const NodeRef nextDay = CheckIn(alice);
    ASSERT_TRUE(nextDay["ok"]->AsBool()) << "a new day in the server's zone";
    EXPECT_EQ(nextDay["day"]->AsInt(), 2);
    // Index 10 is the 11th; the cell of the 10th stays set.
    expected[10] = 1;
    EXPECT_EQ(Cells(Status(alice)), expected);
}

TEST_F(RewardsAndCardRoomsEndToEnd, TheSeventhCheckInOpensItsChestAndANewMonthStartsAgain) {
    const Player alice = SignIn("alice_player");
    const NodeRef list = Await([&](auto cb) { alice.lobby->GetFreeGoldList(cb); });
    ASSERT_TRUE(list["ok"]->AsBool());
    // The list has 31 entries although June has 30 days, so it goes by the number of the check-in
    // and not by the current month's calendar.
    ASSERT_EQ(list["data"]->Count(), 31);
    EXPECT_EQ(list["data"][6][2]->AsLong(), 5000) << "a chest at the seventh";

    std::int64_t given = 0;
    for (int day = 1; day <= 7; ++day) {
        const NodeRef reply = CheckIn(alice);
        ASSERT_TRUE(reply["ok"]->AsBool()) << day;
        EXPECT_EQ(reply["day"]->AsInt(), day);
        // Overwritten on each round, so after the loop it holds only what the seventh check-in
        // gave: the daily 1000 plus the chest's 5000.
        given = reply["add"]->AsLong();
        // Comes at the end of the round, so each check-in has its own day, and the clock is seven
        // days on when the loop ends: the 17th of June.
        clock.Advance(TestClock::DayMs);
    }
    EXPECT_EQ(given, 1000 + 5000);

    clock.Advance(14 * TestClock::DayMs); // July the 1st
    // Seven check-ins were counted in June, but the count belongs to the month, so it reads 0 as
    // soon as July begins, before any new check-in.
    EXPECT_EQ(Status(alice)["data"]["dayGold"]->AsInt(), 0);
    EXPECT_EQ(Cells(Status(alice)).size(), 31U);
    EXPECT_EQ(CheckIn(alice)["day"]->AsInt(), 1);
}

TEST_F(RewardsAndCardRoomsEndToEnd, AdViewsAreTimedAndCounted) {
    const Player alice = SignIn("alice_player");
    const NodeRef never = Await([&](auto cb) { alice.lobby->GetLastTimeViewAds(0, cb); });
    ASSERT_TRUE(never["ok"]->AsBool());
    // -1 stands for a view that never happened; the reply holds both slots even though the request
    // names slot 0.
    EXPECT_EQ(never["data"]["time0"]->AsLong(), -1);
    EXPECT_EQ(never["data"]["time1"]->AsLong(), -1);

    const NodeRef watched = Await([&](auto cb) { alice.lobby->FinishViewAds(0, cb); });
    ASSERT_TRUE(watched["ok"]->AsBool());
    EXPECT_EQ(watched["count"]->AsLong(), 1);
    EXPECT_EQ(watched["add"]->AsLong(), 0) << "nothing proves a video was watched";
    EXPECT_EQ(watched["cash"]->AsLong(), 100000);
    const NodeRef tooSoon = Await([&](auto cb) { alice.lobby->FinishViewAds(0, cb); });
    EXPECT_EQ(tooSoon["err"]->AsInt(), errors::Rewards::TooSoon);
    // Takes the interval from the client's own configuration, so the test fails if the server
    // makes players wait longer than the client expects. Exactly the interval is enough.
    clock.Advance(RozIz::Libs::Config::TimeBetweenVideoAdsMs0);
    EXPECT_EQ(Await([&](auto cb) { alice.lobby->FinishViewAds(0, cb); })["count"]->AsLong(), 2);

    const NodeRef times = Await([&](auto cb) { alice.lobby->GetLastTimeViewAds(0, cb); });
    // The clock has not moved since the second accepted view, so its time equals the present. The
    // refused view raised neither this nor the count, which is 2 after three calls.
    EXPECT_EQ(times["data"]["time0"]->AsLong(), clock.Now());
    EXPECT_EQ(times["data"]["count0"]->AsLong(), 2);
    EXPECT_EQ(times["data"]["time1"]->AsLong(), -1);
    clock.Advance(TestClock::DayMs);
    EXPECT_EQ(Await([&](auto cb) { alice.lobby->GetLastTimeViewAds(0, cb); })["data"]["count0"]->AsLong(), 0)
        << "a count of the day";
}

TEST_F(RewardsAndCardRoomsEndToEnd, ALockedRoomTakesItsPasswordOnly) {
    const Player alice = SignIn("alice_player");
    const NodeRef rooms = Await([&](auto cb) { alice.lobby->ListRoom(GameId::TLMN_DL, 0, cb); });
    ASSERT_EQ(rooms["code"]->AsInt(), 200);
    ASSERT_EQ(rooms["data"]->Count(), 4);
    // Compares the names in order too, so a reordered field fails as well as a missing one.
    EXPECT_EQ(rooms["data"][0]->Keys(),
              (std::vector<std::string>{"id", "blind", "name", "numberOfPlayer", "maxPlayer", "isLock"}));
    const std::int64_t open = rooms["data"][0]["id"]->AsLong();
    EXPECT_EQ(Join(alice, open, "")["code"]->AsInt(), 200);
    EXPECT_EQ(Join(alice, open, "anything", true)["code"]->AsInt(), 200) << "an open room asks nothing";

    // Adds the room straight to the store and keeps its new id. The hash is made with the lowest
    // limits, which keeps the test quick; the room keeps only the hash, not the password.
    const std::int64_t locked = Transact([&](Transaction& transaction) {
        return cardrooms::CardRooms::Add(
            transaction,
            {.gameId = 3,
             .rank = 0,
             .name = "Phòng riêng",
             .blind = 1000,
             .maxPlayer = 4,
             .passwordHash = accounts::PasswordHasher(accounts::PasswordHashLimits::Minimum()).Hash("room-pass")});
    });
    const NodeRef listed = Await([&](auto cb) { alice.lobby->ListRoom(GameId::TLMN_DL, 0, cb); });
    // The four rooms listed before take indexes 0 to 3, so the added one is expected at 4.
    EXPECT_TRUE(listed["data"][4]["isLock"]->AsBool());
    EXPECT_EQ(Join(alice, locked, "")["code"]->AsInt(), 401) << "Loi: 401";
    // One character short of the real password: a matching beginning is not enough.
    EXPECT_EQ(Join(alice, locked, "room-pas")["code"]->AsInt(), 401);
    EXPECT_EQ(Join(alice, locked, "room-pass", true)["code"]->AsInt(), 200);
    EXPECT_EQ(Join(alice, locked, "room-pass")["code"]->AsInt(), 200);
    // The id after the newest room, which no room has, so the answer is 404 even with a password
    // that fits another room.
    EXPECT_EQ(Join(alice, locked + 1, "room-pass")["code"]->AsInt(), 404);
}

} // namespace
} // namespace server::community
