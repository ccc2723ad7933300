// The time bar of a snipe or a rapid fire: its fill, its end at its length, and whether the
// use it shows was started here.
#include "table/PowerUpBar.hpp"

#include <gtest/gtest.h>

namespace {

using table::PowerUpBar;

TEST(PowerUpBar, APressedBarEmptiesLinearlyAndEndsAtItsLength) {
    PowerUpBar bar;
    bar.Start();
    EXPECT_TRUE(bar.running());
    EXPECT_TRUE(bar.counted());
    EXPECT_FLOAT_EQ(bar.Fill(10), 1.0f);
    for (int second = 1; second < 10; ++second) {
        SCOPED_TRACE(second);
        EXPECT_FALSE(bar.Step(1.0f, 10.0f));
        EXPECT_NEAR(bar.Fill(10), 1.0f - static_cast<float>(second) / 10.0f, 1e-5);
    }
    EXPECT_TRUE(bar.Step(1.0f, 10.0f)) << "the tenth second ends it";
    EXPECT_FALSE(bar.running());
    EXPECT_FLOAT_EQ(bar.timer(), 0.0f);
    EXPECT_FALSE(bar.Step(1.0f, 10.0f)) << "an idle bar ends nothing";
}

TEST(PowerUpBar, AResumedBarRunsOnFromItsStartAndIsNotCountedAgain) {
    PowerUpBar bar;
    bar.Resume(0.0f);
    EXPECT_TRUE(bar.running());
    EXPECT_FALSE(bar.counted());
    EXPECT_FALSE(bar.Step(9.9f, 10.0f));
    EXPECT_TRUE(bar.Step(0.2f, 10.0f)) << "a resumed bar frees its button at its length";
}

TEST(PowerUpBar, ALengthOfNothingOrATimeFromTheFutureEndsSoundly) {
    PowerUpBar bar;
    bar.Start();
    EXPECT_TRUE(bar.Step(0.0f, 0.0f));
    bar.Resume(-30.0f);
    EXPECT_FLOAT_EQ(bar.timer(), 0.0f);
    EXPECT_FLOAT_EQ(bar.Fill(-1.0f), 0.0f);
    EXPECT_TRUE(bar.Step(0.016f, -1.0f));
}

} // namespace
