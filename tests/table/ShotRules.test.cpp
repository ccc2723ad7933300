// The arithmetic of shots and of the session, with no scene: the echo's wait, the off-table
// angles, the golden frog's display coins, the fire period, the ports and the clock test.
#include "table/FireClock.hpp"
#include "table/SessionRules.hpp"
#include "table/ShotRules.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace table {
namespace {

using RozIz::client::RoomType;

// Runs tables of inputs, mostly on either side of a limit, through the free functions for shots
// and the session, and steps a FireClock by hand. Time enters only as an argument, as frame
// lengths, delays or ages, so no test waits or depends on a real clock.
TEST(ShotRules, TheEchoWaitsTheDelayInWholeSecondsRoundedTowardZero) {
    const struct {
        std::int64_t delayMs;
        float seconds;
    } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {2500, 2}, {-5, 0}, {3'000'000'000, 3'000'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delayMs);
        // 1999 ms gives 1 and -5 ms gives 0, not -1. The last case does not fit in 32 bits and
        // still has to come out as 3,000,000 seconds.
        EXPECT_EQ(EchoWaitSeconds(c.delayMs), c.seconds);
    }
}

TEST(ShotRules, EachSeatHasItsOffTableAngles) {
    const struct {
        float degrees;
        int seat;
        bool onTable;
    } cases[] = {{106, 0, false}, {105, 0, true},  {75, 1, false},    {76, 1, true},   {-75, 2, false},
                 {-77, 2, true},  {-131, 3, false}, {-130, 3, true}, {500, 4, true}, {-500, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " at seat " << c.seat);
        // True means that the angle stays on the table. Seat 0 accepts 105 and refuses 106, and
        // numbers that are no seat, such as 4 and -1, accept any angle tried here.
        EXPECT_EQ(checkOutOfScreen(c.degrees, c.seat), c.onTable);
    }
}

TEST(ShotRules, TheGoldenFrogsCoinsFollowTheFirstRunningSumThatReachesTheDraw) {
    // The running sums are 1, 6, 18, 34 and 44, so a draw above 44 matches no weight and pays
    // nothing.
    const std::vector<float> rates{1, 5, 12, 16, 10};
    const std::vector<float> multiples{5, 4, 3, 2, 0.5};
    const struct {
        float r;
        std::int64_t value;
        std::int64_t coins;
    } cases[] = {{0, 10, 50},   {1, 10, 50},    {1.01f, 10, 40}, {6, 10, 40},   {18, 10, 30},
                 {34, 10, 20},  {44, 10, 5},    {44, 1, 0},      {44.5f, 10, 0}, {99.9f, 10, 0},
                 {0, 3, 15},    {44, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " x " << c.value);
        // A draw of 1.01 is past the first sum and within the second, 6, so it takes the multiple
        // 4 and 10 pays 40. Fractions are cut off: 3 * 0.5 = 1.5 pays 1.
        EXPECT_EQ(GoldenFrogMoney(c.r, c.value, rates, multiples), c.coins);
    }
    EXPECT_EQ(GoldenFrogMoney(3, 10, rates, std::vector<float>{5}), 0) << "no multiple for the weight";
    EXPECT_EQ(GoldenFrogMoney(0, 10, {}, multiples), 0);
    // Five times the largest value would overflow, so the result stays at the maximum.
    EXPECT_EQ(GoldenFrogMoney(0, std::numeric_limits<std::int64_t>::max(), rates, multiples),
              std::numeric_limits<std::int64_t>::max())
        << "saturates";
}

TEST(ShotRules, TheFireClockLetsAShotGoOncePerPeriodAndCountsThePress) {
    FireClock fire;
    fire.SetRate(4);
    EXPECT_FLOAT_EQ(fire.shootDelayTimer(), 0.25f);
    EXPECT_FALSE(fire.Ready()) << "a full period from the start";
    // 15 frames of 1/60 second make up the 0.25 second period.
    for (int frame = 0; frame < 15; ++frame) {
        fire.EndFrame(true, 1.0f / 60);
    }
    EXPECT_NEAR(fire.timerCountdouwn(), 0.0f, 1e-6f);
    // Rounding can leave the countdown a hair above zero after 15 frames; one more makes it surely
    // run out.
    fire.EndFrame(true, 1.0f / 60);
    ASSERT_TRUE(fire.Ready());
    // Held frames alone do not end the first shot of a press; ManualShot does, and it also starts
    // the next wait.
    EXPECT_TRUE(fire.FirstOfPress());
    fire.ManualShot(1.0f / 60);
    EXPECT_FALSE(fire.Ready());
    EXPECT_FALSE(fire.FirstOfPress());
    EXPECT_FLOAT_EQ(fire.mouseTimeRelease(), 1.0f / 60);
    fire.EndFrame(false, 1.0f / 60);
    EXPECT_TRUE(fire.FirstOfPress()) << "a frame not held ends the press";

    // The period drops from 1/4 to 1/6 second, so the factor is 1.5.
    fire.SetRate(4 * FireClock::RapidFactor);
    EXPECT_FLOAT_EQ(fire.shootDelayTimer(), 1.0f / 6);
    EXPECT_FLOAT_EQ(fire.timerCountdouwn(), 1.0f / 6) << "a switch waits one full period";
    // 1e-45 is above zero, but its reciprocal is too large for a float, so it is refused like the
    // others.
    for (const float bad : {0.0f, -3.0f, std::nanf(""), 1e-45f}) {
        SCOPED_TRACE(bad);
        fire.SetRate(bad);
        EXPECT_FLOAT_EQ(fire.shootDelayTimer(), 1.0f / 6) << "a rate that is no positive number changes nothing";
    }
}

TEST(SessionRules, ADuelAlwaysMovesToTheDuelPortAnOpenTableOnlyToAnotherPort) {
    EXPECT_EQ(ComparedPort(RoomType::Freedom, 8889), 8889);
    // A duel compares as port 0 whatever port is in use, so a real port never matches and the move
    // takes place.
    EXPECT_EQ(ComparedPort(RoomType::Solo, 8888), 0);
    EXPECT_EQ(PortToMoveTo(RoomType::Freedom, 8889, 8888), 8889);
    EXPECT_EQ(PortToMoveTo(RoomType::Solo, 8889, 7777), 7777);
}

TEST(SessionRules, TheClockTestRefusesOnlyBeyond900SecondsEitherWay) {
    // Exactly 900 seconds either way is still accepted.
    for (const float age : {0.0f, 900.0f, -900.0f, 899.9f}) {
        EXPECT_FALSE(RefusesSnapshot(age)) << age;
    }
    for (const float age : {900.01f, -900.01f, 1.7e9f, std::numeric_limits<float>::infinity()}) {
        EXPECT_TRUE(RefusesSnapshot(age)) << age;
    }
}

TEST(SessionRules, TheStatusLineShowsDelayOffsetPortAndFrameRate) {
    EXPECT_EQ(PingStatus(12, -340, 8889, 60.0f), "12 -340 8889 60");
    EXPECT_EQ(PingStatus(0, 0, 0, 59.5f), "0 0 0 59.5");
    // Eight digits are enough to read the same float back, and a whole number such as 60 shows no
    // decimal point.
    EXPECT_EQ(FloatText(1.0f / 3), "0.33333334");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "∞");
    EXPECT_EQ(FloatText(std::nanf("")), "NaN");
}

} // namespace
} // namespace table
