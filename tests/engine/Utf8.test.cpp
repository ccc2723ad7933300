/*
 * Pins how UTF-8 text is decoded and encoded and what the headless font metrics return, with
 * CodePoints gathering what ForEach yields so that a whole text compares at once.
 */
#include "platform/engine/Utf8.hpp"

#include "platform/engine/FontMetrics.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform::engine {
namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    utf8::ForEach(text, [&](char32_t c, std::size_t, std::size_t) { out.push_back(c); });
    return out;
}

// A byte that cannot be decoded costs one Replacement and decoding resumes at the next byte, so ED
// A0 80 gives three and the z after FF survives.
TEST(Utf8Test, DecodesVietnameseAndReplacesMalformedBytesOneByOne) {
    const struct {
        std::string_view text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"Việt", {U'V', U'i', U'ệ', U't'}},
        {"\xC3", {utf8::Replacement}},                                   // cut short at the end
        {"\xE1\xBB", {utf8::Replacement, utf8::Replacement}},            // cut short, two bytes
        {"\xC0\xAF", {utf8::Replacement, utf8::Replacement}},            // overlong '/'
        {"\xED\xA0\x80", {utf8::Replacement, utf8::Replacement, utf8::Replacement}},  // surrogate
        {"a\xFFz", {U'a', utf8::Replacement, U'z'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(CodePoints(c.text), c.expected);
    }
}

TEST(Utf8Test, AppendRoundTripsAndHeadlessMetricsAreExact) {
    std::string out;
    for (char32_t c : {U'đ', U'ồ', U'🐟', U'A'}) {
        utf8::Append(out, c);
    }
    EXPECT_EQ(out, "đồ🐟A");
    const HeadlessFontMetrics metrics;
    // At size 20 the four letters count 10 each and the space 5, giving 45; đ and ồ count once
    // despite their several bytes.
    EXPECT_FLOAT_EQ(metrics.Measure("đồ ng", 20, false), 4 * 10.0f + 5.0f);
    EXPECT_FLOAT_EQ(metrics.LineHeight(20), 20.0f);
}

} // namespace
} // namespace platform::engine
