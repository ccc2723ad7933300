// The compact text form and the number texts it writes.
#include "messaging/json/JSON.hpp"
#include "messaging/json/NumberText.hpp"
#include "tests/kit/ScopedValue.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Kestrum {
namespace {

TEST(JSONTextTest, EscapesEveryControlAndQuote) {
    const std::string raw = std::string("\"'\\", 3) + std::string(1, '\0') + "\a\b\t\n\v\f\r\x1F" + "é";
    EXPECT_EQ(JSON::Escape(raw), "\\\"\\'\\\\\\0\\a\\b\\t\\n\\v\\f\\r\\u001Fé");
}

// Escapes are UTF-16 units, so a character past U+FFFF needs two. For U+1F600, subtracting 10000
// hex leaves F600; its upper ten bits give D83D and its lower ten DE00.
TEST(JSONTextTest, ForcedAsciiEscapesAbove127) {
    JSON::forceASCII = true;
    EXPECT_EQ(JSON::Escape("é\xF0\x9F\x98\x80"), "\\u00E9\\uD83D\\uDE00");
    EXPECT_EQ(JSON::Escape("\xFF"), "\\uFFFD");
    // The flag is shared by later calls to Escape, and other tests expect é to come out unescaped.
    JSON::forceASCII = false;
}

// A malformed sequence never becomes a character of its own: an overlong NUL, an encoded
// surrogate, a value past U+10FFFF and a cut sequence all go out as U+FFFD, byte by byte.
TEST(JSONTextTest, ForcedAsciiWritesMalformedBytesAsReplacements) {
    const testkit::ScopedValue ascii(JSON::forceASCII, true);
    const struct {
        std::string_view name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"overlong NUL", "\xC0\x80", "\\uFFFD\\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", "\\uFFFD\\uFFFD\\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\\uFFFD\\uFFFD\\uFFFD\\uFFFD"},
        {"cut short", "a\xE1\xBB", "a\\uFFFD\\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JSON::Escape(c.text), c.expected);
    }
}

TEST(JSONTextTest, KindsWriteTheirForms) {
    const NodeRef object = JSONObject::Make();
    object->Add("s", "it's");
    object->Add("n", 12);
    object->Add("b", true);
    object->Add("f", 1.5F);
    object->Add("z", NodeRef());
    // The quoted 2 was typed as a number when parsed, so it is written back without quotes.
    object->Add("list", JSON::Parse("[1,\"2\",[]]"));
    EXPECT_EQ(object.ToString(), R"({"s":"it\'s","n":12,"b":true,"f":1.5,"z":null,"list":[1,2,[]]})");
    EXPECT_EQ(JSONObject::Make()->Get("x").ToString(), "") << "a placeholder writes nothing";
    EXPECT_EQ(JSONNode().ToString(), "JSONNode");
}

// Floats keep 7 significant digits and doubles 15, with trailing zeros dropped. A number whose
// whole part needs more digits than that switches to an exponent.
TEST(NumberTextTest, GeneralFormatOfFloatsAndDoubles) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // 1234567 has seven digits and stays plain, while 123456789 is rounded to 1.234568E+08. For
    // doubles, 123456789012345 just fits and 1e15, with sixteen digits, does not. Small values
    // stay plain down to 0.0001, then 0.00001 becomes 1E-05. Negative zero loses its sign.
    const Case cases[] = {
        {NumberText::FormatFloat(0.1F), "0.1"},
        {NumberText::FormatFloat(1.0F / 3.0F), "0.3333333"},
        {NumberText::FormatFloat(123456789.0F), "1.234568E+08"},
        {NumberText::FormatFloat(1234567.0F), "1234567"},
        {NumberText::FormatFloat(0.0001F), "0.0001"},
        {NumberText::FormatFloat(0.00001F), "1E-05"},
        {NumberText::FormatFloat(-2.5F), "-2.5"},
        {NumberText::FormatFloat(-0.0F), "0"},
        {NumberText::FormatDouble(0.1), "0.1"},
        {NumberText::FormatDouble(1.0 / 3.0), "0.333333333333333"},
        {NumberText::FormatDouble(1e15), "1E+15"},
        {NumberText::FormatDouble(123456789012345.0), "123456789012345"},
        {NumberText::FormatDouble(1e-7), "1E-07"},
        {NumberText::FormatDouble(3.14159265), "3.14159265"},
        {NumberText::FormatDouble(std::numeric_limits<double>::infinity()), "Infinity"},
        {NumberText::FormatDouble(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {NumberText::FormatDouble(std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(NumberTextTest, ParsingRules) {
    using NumberText::ParseStatus;
    // Spaces around the number are ignored.
    EXPECT_EQ(NumberText::ParseInt64(" -42 ").value, -42);
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807").status, ParseStatus::Ok);
    // The negative range reaches one further than the positive: these digits fit with a minus
    // sign, but without it they are one past the maximum and overflow.
    EXPECT_EQ(NumberText::ParseInt64("-9223372036854775808").value, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775808").status, ParseStatus::Overflow);
    // An integer text may not hold a decimal point, even when the fraction is zero.
    EXPECT_EQ(NumberText::ParseInt64("1.0").status, ParseStatus::Format);
    EXPECT_EQ(NumberText::ParseInt64("-").status, ParseStatus::Format);
    EXPECT_EQ(NumberText::ParseDouble(".5").value, 0.5);
    EXPECT_EQ(NumberText::ParseDouble("5.").value, 5.0);
    EXPECT_EQ(NumberText::ParseDouble("+1e2").value, 100.0);
    EXPECT_EQ(NumberText::ParseDouble("1e400").status, ParseStatus::Overflow);
    // Too small is not an error, although too large is: 1e400 reports Overflow, 1e-400 reports Ok.
    EXPECT_EQ(NumberText::ParseDouble("1e-400").status, ParseStatus::Ok);
    EXPECT_EQ(NumberText::ParseDouble("1e").status, ParseStatus::Format);
    // Infinity words and hex are refused, although the C library function strtod accepts both, so
    // it cannot be used here without a check beforehand.
    EXPECT_EQ(NumberText::ParseDouble("inf").status, ParseStatus::Format);
    EXPECT_EQ(NumberText::ParseDouble("0x10").status, ParseStatus::Format);
    // A point needs a digit on at least one side: .5 and 5. pass, a lone point does not.
    EXPECT_EQ(NumberText::ParseDouble(".").status, ParseStatus::Format);
}

} // namespace
} // namespace Kestrum
