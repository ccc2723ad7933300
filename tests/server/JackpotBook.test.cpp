// The fish-room jackpot counters: their start rule, growth and payout.
#include "server/lobby/JackpotBook.hpp"

#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

namespace server::lobby {
namespace {

using RozIz::Libs::Config;

// Checks the jackpot counters through the book's public calls: what a fresh book holds for a room
// and gun, what refused input leaves behind, and how a counter grows, saturates and restarts.
// Rooms and guns count from 1, and the pair picks the counter. The version is the change mark:
// equal after refused calls, different after a take.
TEST(JackpotBook, CountersStartAtTheInitialJackpotTimesTheBulletValue) {
    const JackpotBook book;
    for (int room = 1; room <= JackpotBook::Rooms; ++room) {
        for (int gun = 1; gun <= JackpotBook::Guns; ++gun) {
            SCOPED_TRACE(room * 10 + gun);
            const auto expected = static_cast<std::int64_t>(
                static_cast<double>(Config::JackpotInitial) *
                static_cast<double>(Config::GetBulletValue(room, static_cast<Config::BulletType>(gun))));
            // Were the configured values zero, book and formula would agree on 0 and the
            // comparison would prove nothing.
            EXPECT_GT(expected, 0);
            EXPECT_EQ(book.Value(room, gun), expected);
        }
    }
    // The built-in configuration: 7300 x bullet values 10, 20, 50, 100 times the room rate 1, 10, 100.
    EXPECT_EQ(book.Value(1, 1), 73'000);
    EXPECT_EQ(book.Value(1, 4), 730'000);
    // Room rate 100 and bullet value 100: 7300 x 100 x 100 = 73,000,000.
    EXPECT_EQ(book.Value(3, 4), 73'000'000);
}

TEST(JackpotBook, OutOfRangeRoomsGunsAndAmountsChangeNothing) {
    JackpotBook book;
    const auto version = book.Version();
    // One step past each end, then both negative.
    for (const auto& [room, gun] :
         std::initializer_list<std::pair<int, int>>{{0, 1}, {4, 1}, {1, 0}, {1, 5}, {-1, -1}}) {
        SCOPED_TRACE(room * 10 + gun);
        EXPECT_FALSE(book.Add(room, gun, 1));
        EXPECT_EQ(book.Value(room, gun), std::nullopt);
        EXPECT_EQ(book.Take(room, gun), std::nullopt);
        EXPECT_EQ(JackpotBook::StartValue(room, gun), 0);
    }
    EXPECT_FALSE(book.Add(1, 1, -1));
    EXPECT_EQ(book.Version(), version);
    EXPECT_EQ(book.ToJson()->Count(), JackpotBook::Rooms * JackpotBook::Guns);
}

TEST(JackpotBook, GrowsSaturatingAndRestartsWhenTaken) {
    JackpotBook book;
    ASSERT_TRUE(book.Add(2, 3, 250));
    EXPECT_EQ(book.Value(2, 3), JackpotBook::StartValue(2, 3) + 250);
    // The counter is already positive, so a plain sum would overflow; the add still reports
    // success.
    ASSERT_TRUE(book.Add(2, 3, std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(book.Value(2, 3), std::numeric_limits<std::int64_t>::max());

    const auto version = book.Version();
    EXPECT_EQ(book.Take(2, 3), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(book.Value(2, 3), JackpotBook::StartValue(2, 3));
    EXPECT_NE(book.Version(), version);
    // The key is the room digit followed by the gun digit.
    EXPECT_EQ(book.ToJson()["23"].To<std::int64_t>(), JackpotBook::StartValue(2, 3));
}

} // namespace
} // namespace server::lobby
