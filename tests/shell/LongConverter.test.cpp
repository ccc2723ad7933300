/*
 * Checks how LongConverter shortens amounts to thousands (K) or millions (M) and groups their
 * digits with dots. Each function takes a number or its text; a text that is no whole number in
 * the 64-bit range comes back as it was.
 */
#include "shell/text/LongConverter.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace shell::text {
namespace {

struct Case {
    std::int64_t value;
    const char* text;
};

TEST(LongConverterTest, ToKInThousandsAboveAMillionAndMillionsAboveABillion) {
    // The unit is chosen before rounding, so 999'999'999 stays in thousands although it rounds up
    // to 1.000.000K. The largest value doesn't divide evenly by a million, so it goes through a
    // float and keeps only its first 7 digits.
    const Case cases[] = {
        {1'500'000, "1.500K"},
        {1'234'567, "1.235K"}, // 1234.567 as a float, rounded to a whole number
        {2'000'000'000, "2.000M"},
        {999'999, "999.999"},
        {1'000'000, "1.000K"},
        {999'999'999, "1.000.000K"}, // 999999.999 reaches a float's 7 digits as 1000000
        {1'000'000'001, "1.000M"},
        {123'456'789'000'000, "123.456.789M"}, // an exact quotient keeps every digit a float would lose
        {2'500'500, "2.501K"},                 // 2500.5: halves away from zero
        {2'501'500, "2.502K"},
        {0, "0"},
        {-5'000'000, "-5.000.000"}, // negative amounts are never scaled
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.000.000M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LongConverter::ToK(c.value), c.text);
    }
}

TEST(LongConverterTest, ToMWithOneDecimal) {
    // The comma marks the decimal and the dots group: 12'345'678'901 is 12345.678901 million,
    // shown as 12.345,7M. A half is rounded up, so 1.25 million becomes 1,3M.
    const Case cases[] = {
        {1'500'000, "1,5M"}, {2'000'000, "2,0M"}, {999'999, "999.999"},          {1'234'567, "1,2M"},
        {1'250'000, "1,3M"}, {1'960'000, "2,0M"}, {12'345'678'901, "12.345,7M"}, {-2'000'000, "-2.000.000"},
    };
    // Zero and two give the same single decimal as one does.
    for (int numAfterDot : {1, 0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(numAfterDot));
            EXPECT_EQ(LongConverter::ToM(c.value, numAfterDot), c.text);
        }
    }
}

TEST(LongConverterTest, ToMWithoutDecimals) {
    // With -1 there is no decimal, and amounts from a million up to a billion are shown in
    // thousands; exactly a billion is already 1.000M.
    const Case cases[] = {
        {1'500'000, "1.500K"}, {2'500'000'000, "2.500M"}, {999'999'999, "1.000.000K"},        {1'000'000'000, "1.000M"},
        {999'999, "999.999"},  {1'234'567'890, "1.235M"}, {-1'500'000'000, "-1.500.000.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LongConverter::ToM(c.value, -1), c.text);
    }
}

TEST(LongConverterTest, ToFullGroupsWithDots) {
    EXPECT_EQ(LongConverter::ToFull(1'234'567), "1.234.567");
    EXPECT_EQ(LongConverter::ToFull(999), "999");
    // This value can't be negated in 64 bits, so the sign can't be handled by simply flipping it.
    EXPECT_EQ(LongConverter::ToFull(std::numeric_limits<std::int64_t>::min()), "-9.223.372.036.854.775.808");
}

TEST(LongConverterTest, ValueTextsReadAsWholeNumbers) {
    // Spaces around the number and a leading plus are accepted, and the result is that of the
    // number itself.
    EXPECT_EQ(LongConverter::ToK(" 1500000 "), "1.500K");
    EXPECT_EQ(LongConverter::ToM("+1500000", 1), "1,5M");
    EXPECT_EQ(LongConverter::ToFull("-1234567"), "-1.234.567");
    EXPECT_EQ(LongConverter::ToFull("9223372036854775807"), "9.223.372.036.854.775.807");
}

TEST(LongConverterTest, TextThatIsNoWholeNumberComesBackUnchanged) {
    // Separators are refused, so a text these functions have already grouped isn't read again as a
    // number. The two long values lie one outside the 64-bit range, at either end.
    const char* const texts[] = {"",
                                 " ",
                                 "abc",
                                 "1.5",
                                 "1,500",
                                 "1e6",
                                 "0x10",
                                 "--1",
                                 "12 34",
                                 "9223372036854775808",
                                 "-9223372036854775809",
                                 "một triệu"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LongConverter::ToK(text), text);
        EXPECT_EQ(LongConverter::ToM(text, -1), text);
        EXPECT_EQ(LongConverter::ToM(text, 1), text);
        EXPECT_EQ(LongConverter::ToFull(text), text);
    }
}

} // namespace
} // namespace shell::text
