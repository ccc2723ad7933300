// A fish room's entry checks, their order and texts, with the mends: a top-up table shorter
// than the room refuses, and the bet check holds for every 64-bit amount.
#include "shell/lobby/RoomEntry.hpp"

#include "messaging/LobbyConfig.hpp"
#include "tests/kit/ScopedValue.hpp"
#include "world/Config.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace shell::lobby {
namespace {

using RozIz::Libs::Config;
using RozIz::WebService::LobbyConfig;

// Checks RoomEntry::Refusal, which returns the text of the first failed check or nothing when the
// player may enter. It looks at the balance, then at the room's blind times a multiple, then at
// the top-up total. The blinds and top-ups come from Config's shared tables, which the tests
// overwrite and the fixture restores. RequiredBalance, the product behind the second check, is
// also tested alone with extreme amounts.
constexpr const char* NoMoney = "Bạn không đủ Chip để chơi";
constexpr const char* BetTooHigh = "Bạn không đủ Chip để vào mức cược này";
constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

class RoomEntryTest : public ::testing::Test {
protected:
    void TearDown() override { Config::LoadDefaults(); }

    // A multiple of 1 makes the required balance equal to the blind, so the numbers in the tests
    // can be compared directly.
    testkit::ScopedValue<float> multiple_{LobbyConfig::MinJoinFreeBc, 1.0f};
};

TEST_F(RoomEntryTest, TheChecksStopAtTheFirstRefusal) {
    Config::TableStartingBlinds = {1, 10000, 100000, 1000000};
    Config::TableRequireCardIn = {0, 0, 10000, 20000};
    const struct {
        std::int32_t room;
        std::int64_t balance;
        std::int64_t recharge;
        std::optional<std::string> refusal;
    } cases[] = {
        {1, 0, 0, NoMoney},
        {1, -5, 1000000, NoMoney},
        {1, 9999, 0, BetTooHigh},
        {1, 10000, 0, std::nullopt},
        {2, 100000, 9999, RoomEntry::NotQualified},
        {2, 99999, 0, BetTooHigh},
        {2, 100000, 10000, std::nullopt},
        {3, 1000000, 20000, std::nullopt},
    };
    // Both limits are inclusive: in room 1 a balance of 9999 is refused and 10000 enters, and in
    // room 2 a top-up of 9999 is refused and 10000 enters. Room 2 with 99999 and no top-up fails
    // two checks and reports the bet, which fixes their order.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + std::to_string(c.balance));
        EXPECT_EQ(RoomEntry::Refusal(c.room, c.balance, c.recharge), c.refusal);
    }
}

TEST_F(RoomEntryTest, ARoomBeyondTheTopUpTableIsRefusedInsteadOfReadPast) {
    Config::TableStartingBlinds = {1, 10, 100, 1000, 10000};
    Config::TableRequireCardIn = {0, 0};
    // Rooms 2 to 4 have a blind but no top-up entry; 99 and the negative numbers lie outside both
    // tables. Balance and top-up are at their maximum, so neither amount can be the cause of the
    // refusal.
    for (const std::int32_t room : {2, 3, 4, 99, -1, -7}) {
        SCOPED_TRACE(room);
        EXPECT_EQ(RoomEntry::Refusal(room, Most, Most), RoomEntry::NotQualified);
    }
    // Room 1 is the last one in the shorter table and still opens, so the bound is not one too
    // strict.
    EXPECT_EQ(RoomEntry::Refusal(1, 10, 0), std::nullopt);
}

TEST_F(RoomEntryTest, TheRequiredBalanceIsExactForEveryAmount) {
    const struct {
        float multiple;
        std::int64_t blind;
        std::int64_t required;
    } cases[] = {
        {1.0f, 10000, 10000},
        {1.5f, 10001, 15001},
        {0.1f, 100, 10}, // 0.1f is a little above a tenth
        {0.7f, 10, 6},   // and 0.7f a little below seven tenths
        {1.0f, 100000001, 100000001},
        {1.0f, Most, Most},
        {2.0f, Most, Most},
        {3e38f, 2, Most},
        {-1.0f, 5, -5},
        {-2.0f, Most, Least},
        {1e-40f, Most, 0},
        {0.0f, Most, 0},
        {5.0f, 0, 0},
        {std::numeric_limits<float>::infinity(), 1, Most},
        {-std::numeric_limits<float>::infinity(), 1, Least},
        {std::numeric_limits<float>::infinity(), 0, 0},
        {std::nanf(""), 1, Most},
    };
    // The fraction is dropped: 1.5 times 10001 is 15001.5 and gives 15001, and 0.7f times 10 falls
    // just short of 7 and gives 6. Products beyond 64 bits stop at Most or Least. A blind of 0
    // gives 0 even for an infinite multiple, and a multiple that is not a number asks for the
    // highest balance there is.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.multiple) + " x " + std::to_string(c.blind));
        EXPECT_EQ(RoomEntry::RequiredBalance(c.multiple, c.blind), c.required);
    }
}

TEST_F(RoomEntryTest, LargeBlindsAreComparedToTheLastUnit) {
    // In single precision the product would round to 100000000 and let 100000000 in.
    Config::TableStartingBlinds = {1, 100000001};
    // No top-up is required, so only the bet check can refuse here.
    Config::TableRequireCardIn = {0, 0};
    EXPECT_EQ(RoomEntry::Refusal(1, 100000000, 0), BetTooHigh);
    EXPECT_EQ(RoomEntry::Refusal(1, 100000001, 0), std::nullopt);
}

} // namespace
} // namespace shell::lobby
