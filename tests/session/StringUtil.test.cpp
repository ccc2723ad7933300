/*
 * Checks number texts through tables of value and expected string: thousands grouping for whole
 * numbers and floats, then shortening with K, M and B.
 */
#include "shell/session/StringUtil.hpp"

#include <gtest/gtest.h>

namespace RozIz::client {
namespace {

TEST(StringUtilTest, FormatNumberGroupsThousands) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {1234567, "1,234,567"},
                          {-1234567, "-1,234,567"},
                          {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtil::FormatNumber(c.value), c.text);
    }
    // A half rounds away from zero; rounding to even would give 1,234.
    EXPECT_EQ(StringUtil::FormatNumber(1234.5F), "1,235");
    EXPECT_EQ(StringUtil::FormatNumber(12345678.0F), "12,345,680") << "a float carries 7 digits";
}

TEST(StringUtilTest, AbbreviateNumber) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 becomes 999.999K and then "1,000K", not "1M". B
    // is the largest unit, so 3.5e12 gives 3,500B. Negatives are not shortened, and -0.004 loses
    // its sign.
    const Case cases[] = {
        {1234567, 2, "1.23M"}, {999, 2, "999"},    {1500, 0, "2K"},    {-5000, 2, "-5,000"},
        {1500000, 2, "1.5M"},  {2000000, 2, "2M"}, {1.005, 2, "1.01"}, {999999, 2, "1,000K"},
        {3.5e12, 1, "3,500B"}, {0.004, 2, "0"},    {-0.004, 2, "0"},   {1999.5, 0, "2K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringUtil::abbreviateNumber(c.value, c.decimals), c.text);
    }
}

} // namespace
} // namespace RozIz::client
