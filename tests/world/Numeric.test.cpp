// The defined replacements for arithmetic that C++ leaves undefined out of range.
#include "world/Numeric.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace RozIz::Libs::numeric {
namespace {

constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

TEST(NumericTest, TruncationSaturatesAndNaNIsZero) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float value;
        std::int64_t as64;
        std::int32_t as32;
    };
    const Case cases[] = {
        {"positive fraction", 1.9F, 1, 1},
        {"negative fraction", -1.9F, -1, -1},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {"infinity", Inf, Max64, Max32},
        {"minus infinity", -Inf, Min64, Min32},
        {"2^31", 2147483648.0F, 2147483648, Max32},
        {"-2^31", -2147483648.0F, -2147483648, Min32},
        {"2^63", 9223372036854775808.0F, Max64, Max32},
        {"-2^63", -9223372036854775808.0F, Min64, Min32},
        {"largest float", std::numeric_limits<float>::max(), Max64, Max32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TruncateSaturating<std::int64_t>(c.value), c.as64);
        EXPECT_EQ(TruncateSaturating<std::int32_t>(c.value), c.as32);
        EXPECT_EQ(TruncateSaturating<std::int32_t>(static_cast<double>(c.value)), c.as32);
    }
    EXPECT_EQ(TruncateSaturating<std::int32_t>(2147483647.9), Max32) << "just below 2^31 in double";
}

TEST(NumericTest, IntegerArithmeticWraps) {
    EXPECT_EQ(WrappingAdd(Max64, std::int64_t{1}), Min64);
    EXPECT_EQ(WrappingAdd(Max32, 1), Min32);
    EXPECT_EQ(WrappingSub(Min64, std::int64_t{1}), Max64);
    EXPECT_EQ(WrappingMul(Max64, Max64), 1);
    EXPECT_EQ(WrappingMul(std::int64_t{3037000500}, std::int64_t{3037000500}), -9223372036709301616);
    EXPECT_EQ(WrappingMul(std::int64_t{-7}, std::int64_t{6}), -42);
}

TEST(NumericTest, DivisionByZeroGivesZeroAndTheOverflowingQuotientWraps) {
    EXPECT_EQ(DivideOrZero(7, 0), 0);
    EXPECT_EQ(DivideOrZero(-7, 2), -3) << "toward zero";
    EXPECT_EQ(DivideOrZero(Min32, -1), Min32);
    EXPECT_EQ(DivideOrZero(500, 10), 50);
}

} // namespace
} // namespace RozIz::Libs::numeric
