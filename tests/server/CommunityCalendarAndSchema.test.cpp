// The server's calendar (days in its zone, weeks from Monday, months, the texts it sends) and
// the community's and card rooms' tables in the account file: made once, kept on reopening,
// refused when a newer server made them.
#include "AccountTestKit.hpp"
#include "CommunityTestKit.hpp"
#include "server/accounts/AccountStore.hpp"
#include "server/cardrooms/CardRoomSchema.hpp"
#include "server/community/Calendar.hpp"
#include "server/community/CommunitySchema.hpp"
#include "server/sqlite/SqliteError.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace server::community {
namespace {

using Transaction = accounts::AccountStore::Transaction;

constexpr std::int64_t HourMs = 3'600'000;
// 2024-06-09 (a Sunday) 16:59:59.999 UTC: the last moment of that Sunday in UTC+7.
constexpr std::int64_t SundayEveningMs = 1'717'952'399'999;

// Each Calendar takes a clock and a zone offset in minutes, so 7 * 60 is UTC+7. DayOf numbers the
// zone's days from 1970-01-01 as day 0: the Sunday is day 19883, and one millisecond later UTC+7
// is in day 19884 while UTC stays in 19883.
TEST(CommunityCalendar, DaysWeeksAndMonthsFollowTheServersZone) {
    const Calendar vietnam({}, 7 * 60);
    const Calendar utc({}, 0);
    const std::int64_t sunday = vietnam.DayOf(SundayEveningMs);
    const std::int64_t monday = vietnam.DayOf(SundayEveningMs + 1);
    EXPECT_EQ(monday, sunday + 1);
    EXPECT_EQ(utc.DayOf(SundayEveningMs + 1), sunday) << "still Sunday in UTC";
    // Day 0 is a Thursday in week 0 and day 4 the first Monday after it, so day 19884 opens week
    // 2841 and the Sunday before it still lies in week 2840.
    EXPECT_EQ(Calendar::WeekOf(monday), Calendar::WeekOf(sunday) + 1) << "weeks start on Monday";
    EXPECT_EQ(Calendar::WeekOf(monday + 6), Calendar::WeekOf(monday));
    EXPECT_EQ(Calendar::DayOfMonth(monday), 10);
    EXPECT_EQ(Calendar::DaysInMonth(monday), 30);
    // A month's number is the year times 12 plus a month counted from 0, so June adds 5 and July
    // 6, which keeps neighbouring months one apart across a new year.
    EXPECT_EQ(Calendar::MonthOf(monday), 2024 * 12 + 5);
    EXPECT_EQ(Calendar::MonthOf(monday + 21), 2024 * 12 + 6) << "July the 1st";
    // 365 + 365 reaches 1972-01-01, 31 more reach February the 1st and 28 more the leap day
    // itself, day 789.
    EXPECT_EQ(Calendar::DaysInMonth(365 + 365 + 31 + 28), 29) << "February 1972";
    EXPECT_EQ(Calendar::WeekOf(Calendar(nullptr, 0).DayOf(0)), 0) << "the Thursday of week 0";
    EXPECT_EQ(utc.DayOf(-1), -1) << "before 1970 the days count down";
    // The offset is added before the split into days, so -7 h becomes exactly 0. One millisecond
    // less must round down to day -1; a plain integer division would cut it to 0.
    EXPECT_EQ(vietnam.DayOf(-7 * HourMs), 0) << "midnight of 1970-01-01 in UTC+7";
    EXPECT_EQ(vietnam.DayOf(-7 * HourMs - 1), -1);
}

// DateText follows the calendar's zone and turns to the 10th at 17:00 UTC, while UtcTimeText is
// static, ignores any zone and drops the milliseconds: 59.999 s is written as 59.
TEST(CommunityCalendar, TextsAreTheServersDatesAndUtcTimes) {
    const Calendar vietnam({}, 7 * 60);
    EXPECT_EQ(vietnam.DateText(SundayEveningMs), "09-06-2024");
    EXPECT_EQ(vietnam.DateText(SundayEveningMs + 1), "10-06-2024");
    EXPECT_EQ(Calendar::UtcTimeText(SundayEveningMs), "2024-06-09T16:59:59Z");
    EXPECT_EQ(Calendar::UtcTimeText(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(Calendar::UtcTimeText(-HourMs), "1969-12-31T23:00:00Z");
}

TEST(CommunityCalendar, AnEmptyClockIsTheSystemClock) {
    const Calendar calendar({}, 0);
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read at different moments, so the comparison allows a minute between
    // them.
    EXPECT_LT(std::llabs(calendar.NowMs() - now), 60'000);
    EXPECT_EQ(Calendar([] { return std::int64_t{42}; }, 0).NowMs(), 42);
}

class CommunitySchemaTest : public ::testing::Test {
protected:
    // Reads the first column of the first row, or -1 when the query gives no row, which no
    // expected value here equals. The statement is gone when the lambda returns, before Transact
    // commits.
    [[nodiscard]] std::int64_t Count(accounts::AccountStore& store, const char* sql) {
        return testkit::Transact(store, [&](Transaction& transaction) {
            auto select = transaction.Connection().Prepare(sql);
            return select.Step() ? select.ColumnInt(0) : -1;
        });
    }
    // Both schemas are applied in one transaction, so an exception from either one leaves before
    // the commit.
    static void ApplyBoth(accounts::AccountStore& store) {
        testkit::Transact(store, [](Transaction& transaction) {
            CommunitySchema::Apply(transaction.Connection());
            cardrooms::CardRoomSchema::Apply(transaction.Connection());
        });
    }

    // The stores are locals of the test bodies, so they are closed before this member removes the
    // database files.
    accounts::testkit::TempDatabase file;
};

// The inner block closes the first store before the second opens the same file. Setting one reward
// to 7 in between tells kept rows from rows seeded afresh, which a count of 31 alone would not.
TEST_F(CommunitySchemaTest, TheTablesAreMadeOnceAndKeptOnReopening) {
    {
        accounts::AccountStore store(file.Path(), accounts::testkit::FastSettings());
        ApplyBoth(store);
        EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM checkInRewards"), 31);
        EXPECT_EQ(Count(store, "SELECT COUNT(*) FROM cardRooms"), 12);
        testkit::Transact(store, [](Transaction& transaction) {
            transaction.Connection().Execute("UPDATE checkInRewards SET cash = 7 WHERE count = 1");
        });
    }
    accounts::AccountStore reopened(file.Path(), accounts::testkit::FastSettings());
    ApplyBoth(reopened);
    EXPECT_EQ(Count(reopened, "SELECT COUNT(*) FROM checkInRewards"), 31) << "not seeded twice";
    EXPECT_EQ(Count(reopened, "SELECT cash FROM checkInRewards WHERE count = 1"), 7) << "the operators' data stays";
    EXPECT_EQ(Count(reopened, "SELECT version FROM schemaVersions WHERE component = 'community'"),
              CommunitySchema::Version);
    EXPECT_EQ(Count(reopened, "PRAGMA user_version"), 1) << "the accounts' version is their own";
}

// The raised version is committed first, so the second ApplyBoth meets it just as an older server
// would on opening the file.
TEST_F(CommunitySchemaTest, TablesOfANewerServerAreRefused) {
    accounts::AccountStore store(file.Path(), accounts::testkit::FastSettings());
    ApplyBoth(store);
    testkit::Transact(store, [](Transaction& transaction) {
        transaction.Connection().Execute("UPDATE schemaVersions SET version = 99 WHERE component = 'community'");
    });
    EXPECT_THROW(ApplyBoth(store), std::runtime_error);
}

// The statements go straight to the connection, past the routes' own checks, so the refusal has to
// come from the database. Each runs in its own transaction and throws before the commit, so no
// case leaves a row behind for the next.
TEST_F(CommunitySchemaTest, RowsAnOperatorAddsObeyTheDataRules) {
    accounts::AccountStore store(file.Path(), accounts::testkit::FastSettings());
    ApplyBoth(store);
    for (const char* bad : {
             "INSERT INTO pendingMessages (userId, message, createdMs) VALUES (1, 'not json', 0)",
             "INSERT INTO pendingMessages (userId, message, createdMs) VALUES (1, '[1,2]', 0)",
             "INSERT INTO announcements (type, content, createdMs) VALUES (3, 'x', 0)",
             "INSERT INTO announcements (type, content, createdMs) VALUES (0, '', 0)",
             "INSERT INTO checkInRewards (count, cash) VALUES (32, 1)",
             "UPDATE checkInRewards SET cash = -1 WHERE count = 1",
             "INSERT INTO slotJackpots (name, blind, value) VALUES ('slot1', 5, -1)",
             "INSERT INTO cardRooms (gameId, rank, name, blind, maxPlayer) VALUES (9, 0, 'x', 1, 4)",
             "INSERT INTO cardRooms (gameId, rank, name, blind, maxPlayer, passwordHash) "
             "VALUES (3, 0, 'x', 1, 4, 'plain-password')",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(testkit::Transact(store, [&](Transaction& transaction) { transaction.Connection().Execute(bad); }),
                     sqlite::SqliteError);
    }
}

} // namespace
} // namespace server::community
