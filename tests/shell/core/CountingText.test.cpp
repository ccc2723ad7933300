/*
 * Checks the arithmetic and the texts of an amount that counts from one value to another.
 * BlendAmount gives the value at a fraction of the way, and CountingText and FinalCountText turn
 * an amount into the running and the closing text. The blend is tried with exact cases and then
 * with a sweep of small steps, both reaching the ends of the 64-bit range.
 */
#include "shell/core/CountingText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace shell::core {
namespace {

// The distance from Min to Max does not fit in a signed 64-bit integer, so these two ends test the
// blend where a plain subtraction would overflow.
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

TEST(BlendAmountTest, EndsAreExactAndTheMiddleIsTheRoundedLinearBlend) {
    // Halves depend on the direction: 1.5 becomes 2 on the way from 0 to 3 and 1 on the way from 3
    // to 0. Likewise the middle of the whole range, -0.5, gives 0 going up and -1 going down.
    const struct {
        std::int64_t from;
        std::int64_t to;
        double fraction;
        std::int64_t expected;
    } cases[] = {
        {0, 1000, 0.0, 0},
        {0, 1000, 0.25, 250},
        {0, 1000, 0.5, 500},
        {0, 1000, 1.0, 1000},
        {1000, 0, 0.25, 750},
        {0, 3, 0.5, 2}, // halves go towards the target
        {3, 0, 0.5, 1},
        // Beyond a float's 24 bits every digit counts.
        {0, 16'777'217, 1.0, 16'777'217},
        {16'777'216, 16'777'226, 0.5, 16'777'221},
        {0, 123'456'789'012, 0.5, 61'728'394'506},
        {9'007'199'254'740'993, 9'007'199'254'740'995, 0.5, 9'007'199'254'740'994},
        // The whole 64-bit range, both ways.
        {Min, Max, 0.0, Min},
        {Min, Max, 1.0, Max},
        {Min, Max, 0.5, 0},
        {Max, Min, 0.5, -1},
        {Max, Min, 1.0, Min},
        {Max - 10, Max, 0.5, Max - 5},
        {Min + 10, Min, 0.3, Min + 7},
        // Outside 0..1 and NaN.
        {10, 20, -1.0, 10},
        {10, 20, 2.0, 20},
        {10, 20, std::nan(""), 10},
        {-5, -5, 0.7, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " at " + std::to_string(c.fraction));
        EXPECT_EQ(BlendAmount(c.from, c.to, c.fraction), c.expected);
    }
}

TEST(BlendAmountTest, NeverLeavesTheRangeAndNeverStepsBack) {
    for (const auto& [from, to] : {std::pair{Min, Max}, {Max, Min}, {Max - 1, Max}, {0, 2'500'000'000'000}}) {
        std::int64_t previous = from;
        // Step 1000 is included, so the last fraction is exactly 1.0 and the final value must
        // equal the target.
        for (int step = 0; step <= 1000; ++step) {
            const std::int64_t value = BlendAmount(from, to, step / 1000.0);
            EXPECT_TRUE(from <= to ? (value >= previous && value <= to) : (value <= previous && value >= to));
            previous = value;
        }
        EXPECT_EQ(previous, to);
    }
}

TEST(CountingTextTest, RunningTextsHaveAtLeastTwoDigitsAndFinalTextsAreTheAmounts) {
    const struct {
        std::int64_t amount;
        const char* counting;
        const char* final;
    } cases[] = {
        {0, "00", "0"},
        {5, "05", "5"},
        {-5, "-05", "-5"},
        {10, "10", "10"},
        {1234567, "1,234,567", "1,234,567"},
        {Max, "9,223,372,036,854,775,807", "9,223,372,036,854,775,807"},
        {Min, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(CountingText(c.amount), c.counting);
        // Leaving the second argument out must give the same text as passing false.
        EXPECT_EQ(CountingText(c.amount, false), c.counting);
        EXPECT_EQ(FinalCountText(c.amount, false), c.final);
    }
    EXPECT_EQ(CountingText(2'500'000, true), "2.5M");
    EXPECT_EQ(FinalCountText(2'500'000, true), "2.5M");
    // An amount below a thousand stays in plain digits even when the short form is asked for.
    EXPECT_EQ(FinalCountText(999, true), "999");
}

} // namespace
} // namespace shell::core
