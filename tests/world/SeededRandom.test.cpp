// The world's default random source: reproducible from its seed, and every draw in range.
#include "world/SeededRandom.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace RozIz::Libs {
namespace {

// Interleaves the three kinds of draw 50 times, 150 values in all, so two runs match just when the
// order of calls replays too. A double holds any std::int32_t exactly, so the integer draws lose
// nothing in the shared vector.
[[nodiscard]] std::vector<double> Draws(std::uint32_t seed) {
    SeededRandom random(seed);
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.NextDouble());
        draws.push_back(random.Next());
        draws.push_back(random.Next(-3, 9));
    }
    return draws;
}

TEST(SeededRandomTest, ASeedReplaysItsDraws) {
    EXPECT_EQ(Draws(12345), Draws(12345));
    EXPECT_NE(Draws(12345), Draws(12346));
}

TEST(SeededRandomTest, EveryDrawStaysInItsRange) {
    SeededRandom random(7);
    std::set<std::int32_t> small;
    for (int i = 0; i < 5000; ++i) {
        const double u = random.NextDouble();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        const std::int32_t n = random.Next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, std::numeric_limits<std::int32_t>::max());
        small.insert(random.Next(2, 5));
        // The span here is 2^32 - 1, more than a signed 32-bit subtraction can hold.
        const std::int32_t wide =
            random.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        ASSERT_LT(wide, std::numeric_limits<std::int32_t>::max());
    }
    // Equality checks both sides: 5 stays out, and 2, 3 and 4 each turn up at least once.
    EXPECT_EQ(small, (std::set<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(random.Next(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(random.Next(5, 2), 5);
}

} // namespace
} // namespace RozIz::Libs
