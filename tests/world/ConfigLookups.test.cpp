// Quantities computed from the configuration: bullet values and blinds by room, the room
// for a balance, starting guns, the experience curve and refund rates, with the room,
// gun, seat and kind values a hostile server could send.
#include "DefaultConfigTest.hpp"

#include "messaging/json/JSON.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace RozIz::Libs {
namespace {

using BulletType = Config::BulletType;
using FishType = Config::FishType;

using ConfigLookupTest = DefaultConfigTest;

// The value is the room's rate times the bullet's value. Room -1 stands for the last room, and any
// other room or type outside its range gives 0 instead of reading past a table.
TEST_F(ConfigLookupTest, BulletValueByRoomAndGun) {
    struct Case {
        int room;
        BulletType type;
        std::int64_t value;
    };
    // With the default rates 1, 1, 10, 100, room 2 and Bullet3 give 10 * 50 = 500, and room 3 and
    // Bullet6 give 100 * 500 = 50000. Room -1 gives the same 50000. Room 4 and type 7 are the
    // first values past the end of their ranges.
    const Case cases[] = {
        {0, BulletType::Bullet1, 10},
        {1, BulletType::Bullet6, 500},
        {2, BulletType::Bullet3, 500},
        {3, BulletType::Bullet6, 50000},
        {-1, BulletType::Bullet6, 50000},
        {3, BulletType::Basic, 0},
        {4, BulletType::Bullet6, 0},
        {-2, BulletType::Bullet1, 0},
        {std::numeric_limits<int>::min(), BulletType::Bullet1, 0},
        {0, static_cast<BulletType>(7), 0},
        {0, static_cast<BulletType>(-1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << " type " << static_cast<int>(c.type));
        EXPECT_EQ(Config::GetBulletValue(c.room, c.type), c.value);
    }
    // The array has one entry, so -1 now means index 0. The product is about 4.6e18, far beyond 32
    // bits but within a signed 64-bit integer, so the factors must be widened before they are
    // multiplied.
    ApplyConfigText(R"({"TableBulletValueRate": [2147483647], "TypeToValue": {"Bullet6": 2147483647}})");
    EXPECT_EQ(Config::GetBulletValue(-1, BulletType::Bullet6), std::int64_t{2147483647} * 2147483647) << "in 64 bits";
    ApplyConfigText(R"({"TableBulletValueRate": []})");
    EXPECT_EQ(Config::GetBulletValue(-1, BulletType::Bullet6), 0) << "no last room";
}

TEST_F(ConfigLookupTest, TableBlindByRoom) {
    EXPECT_EQ(Config::GetTableBlind(0), 1);
    EXPECT_EQ(Config::GetTableBlind(2), 100000);
    EXPECT_EQ(Config::GetTableBlind(-1), 1000000);
    EXPECT_EQ(Config::GetTableBlind(4), 0);
    EXPECT_EQ(Config::GetTableBlind(-2), 0);
    // The valid rooms follow the current array length: -1 moves to the new last entry, 6, and room
    // 2, which had a blind a moment ago, now gives 0.
    ApplyConfigText(R"({"TableStartingBlinds": [5, 6]})");
    EXPECT_EQ(Config::GetTableBlind(-1), 6);
    EXPECT_EQ(Config::GetTableBlind(2), 0) << "a short array from the server";
    ApplyConfigText(R"({"TableStartingBlinds": []})");
    EXPECT_EQ(Config::GetTableBlind(-1), 0);
}

TEST_F(ConfigLookupTest, RoomForABalance) {
    struct Case {
        std::int64_t cash;
        std::int32_t room;
    };
    // The result is the last room whose blind is strictly below the balance: 10000 stays in room 0
    // and 10001 moves to room 1. When no blind is below it, as for 1 or a negative balance, the
    // result is the last index, 3. A balance of exactly 0 gives -2.
    const Case cases[] = {{0, -2},
                          {1, 3},
                          {2, 0},
                          {10000, 0},
                          {10001, 1},
                          {100000, 1},
                          {100001, 2},
                          {1000000, 2},
                          {5000000, 3},
                          {-5, 3},
                          {std::numeric_limits<std::int64_t>::min(), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        EXPECT_EQ(Config::GetTableBlindIndexForPlayer(c.cash), c.room);
    }
    ApplyConfigText(R"({"TableStartingBlinds": []})");
    // With no rooms the last index is 0 - 1 = -1. A zero balance still gives -2, so it is told
    // apart even when the array is empty.
    EXPECT_EQ(Config::GetTableBlindIndexForPlayer(500), -1);
    EXPECT_EQ(Config::GetTableBlindIndexForPlayer(0), -2);
}

TEST_F(ConfigLookupTest, StartingGun) {
    struct Case {
        int index;
        std::int32_t type;
    };
    // Inside the table the gun is (index / 2) mod 6, so index 3 gives 1. Index 4 is past the four
    // default rooms and gives 0, while -1, 12 and the largest int give 5.
    const Case cases[] = {{-1, 5}, {12, 5}, {std::numeric_limits<int>::max(), 5}, {-3, 0}, {4, 0}, {0, 0},
                          {2, 1},  {3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Config::GetStartingBulletType(c.index), c.type);
    }
    // Twelve rooms bring indexes 4 and 11 inside the table, so the formula applies: 4 / 2 = 2,
    // where the default table gave 0.
    ApplyConfigText(R"({"TableBulletValueRate": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})");
    EXPECT_EQ(Config::GetStartingBulletType(11), 5) << "(11 / 2) mod 6";
    EXPECT_EQ(Config::GetStartingBulletType(4), 2);
}

TEST_F(ConfigLookupTest, ExperienceCurve) {
    // A cubic in the level with the default coefficients 8, 32, 1024 and 2048. Level 1 gives 8 +
    // 32 + 1024 + 2048 = 3112, and level 10 gives 8000 + 3200 + 10240 + 2048 = 23488.
    EXPECT_EQ(Config::GetExpToNextLevel(0), 2048);
    EXPECT_EQ(Config::GetExpToNextLevel(1), 3112);
    EXPECT_EQ(Config::GetExpToNextLevel(10), 23488);
    EXPECT_EQ(Config::GetExpToNextLevel(-1), 1048) << "-8 + 32 - 1024 + 2048";
    EXPECT_EQ(Config::GetExpToNextLevel(std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max())
        << "the powers wrap, the float sum saturates";
}

TEST_F(ConfigLookupTest, ExperienceCurveSaturatesOnCoefficientsBeyondFloat) {
    // 1e39 is above the largest float, about 3.4e38, so it is stored as infinity. Converting
    // infinity or NaN to an integer is undefined in C++, so the result has to be chosen before the
    // cast.
    ApplyConfigText(R"({"a": 1e39})");
    EXPECT_EQ(Config::GetExpToNextLevel(1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Config::GetExpToNextLevel(0), 0) << "infinity times zero is not a number: 0";
    // The first coefficient has to be set back to 8, because a parse leaves absent keys alone.
    // Otherwise positive and negative infinity would add up to NaN, which gives 0 and not the
    // minimum.
    ApplyConfigText(R"({"a": 8, "d": -1e39})");
    EXPECT_EQ(Config::GetExpToNextLevel(1), std::numeric_limits<std::int64_t>::min());
}

TEST_F(ConfigLookupTest, MinimumBankRate) {
    struct Case {
        const char* name;
        std::int64_t cash;
        std::int64_t cardIn;
        float rate;
    };
    // The cash picks the position: below 10000 the first rate, from 10000 the second, from 20000
    // the third. Any top-up above zero, even 1, switches to the second list, so 25000 with a
    // top-up of 1 gives 1.0 instead of 1.1.
    const Case cases[] = {
        {"middle, no top-up", 15000, 0, 1.2F}, {"middle, topped up", 15000, 50000, 1.1F},
        {"high, no top-up", 20000, 0, 1.1F},   {"low, no top-up", 9999, 0, 1.3F},
        {"high, topped up", 25000, 1, 1.0F},   {"low, topped up", 0, 1, 1.2F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Config::GetMinimumBankRate(c.cash, c.cardIn), c.rate);
    }
    ApplyConfigText(R"({"UserCardInOnOff": 0})");
    EXPECT_EQ(Config::GetMinimumBankRate(15000, 50000), 1.2F) << "top-ups ignored when switched off";
    // 99999 would pick the third rate, but only one exists, so the last available rate, 1.7, is
    // used. With an empty list the rate falls back to 1.0.
    ApplyConfigText(R"({"MinimumRefundUserBankRate": [1.7]})");
    EXPECT_EQ(Config::GetMinimumBankRate(99999, 0), 1.7F) << "fewer rates than thresholds";
    ApplyConfigText(R"({"MinimumRefundUserBankRate": []})");
    EXPECT_EQ(Config::GetMinimumBankRate(99999, 0), 1.0F);
}

TEST_F(ConfigLookupTest, KindsAndSeatsOutsideTheirRangeFailSafe) {
    EXPECT_EQ(Config::TypeToPowerOf(BulletType::Bullet1), 100);
    EXPECT_EQ(Config::TypeToValueOf(BulletType::Bullet6), 500);
    EXPECT_EQ(Config::TypeToPowerOf(static_cast<BulletType>(7)), 0);
    EXPECT_EQ(Config::TypeToValueOf(static_cast<BulletType>(-1)), 0);
    EXPECT_EQ(Config::TypeToJpCheckCountOf(static_cast<BulletType>(100)), 0);
    EXPECT_EQ(Config::NameOf(static_cast<BulletType>(7)), "");

    // ASSERT stops the test on a null pointer, which the next line would otherwise dereference.
    // Basic and Fish25 are the first and last kinds in the default table.
    ASSERT_NE(Config::FindFishPhysicalInfo(FishType::Basic), nullptr);
    EXPECT_EQ(Config::FindFishPhysicalInfo(FishType::Basic)->HealthScale, 0.2F);
    ASSERT_NE(Config::FindFishPhysicalInfo(FishType::Fish25), nullptr);
    EXPECT_EQ(Config::FindFishPhysicalInfo(FishType::Fish25)->Height, 420);
    EXPECT_EQ(Config::FindFishPhysicalInfo(FishType::All), nullptr);
    EXPECT_EQ(Config::FindFishPhysicalInfo(static_cast<FishType>(-2)), nullptr);
    EXPECT_EQ(Config::NameOf(FishType::Stringray), "Stringray");
    EXPECT_EQ(Config::NameOf(FishType::All), "");

    ASSERT_NE(Config::FindPlayerPos(3), nullptr);
    EXPECT_EQ(Config::FindPlayerPos(3)->X, -320);
    EXPECT_EQ(Config::FindPlayerPos(4), nullptr);
    EXPECT_EQ(Config::FindPlayerPos(-1), nullptr);

    // EntryAt keeps a stored 0 apart from a missing entry, which GetTableBlind cannot do because
    // it returns 0 for an unknown room.
    EXPECT_EQ(Config::EntryAt(Config::TableRequireCardIn, 3), 0);
    EXPECT_EQ(Config::EntryAt(Config::TableRequireCardIn, 4), std::nullopt);
    EXPECT_EQ(Config::EntryAt(Config::TableSoloVirtualCash, -1), std::nullopt);
}

} // namespace
} // namespace RozIz::Libs
