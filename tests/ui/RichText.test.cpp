/*
 * Parses marked-up text and compares the shown text and its styled runs, then checks the colour
 * reader and the UTF-16 length functions. Tags that form a proper pair become style and vanish
 * from the shown text, while others stay in it as written. Describe() turns the runs into short
 * strings, so that text, colour and weight are compared in one step. These tests call the
 * functions directly and need no driver or scene.
 */
#include "platform/ui/RichText.hpp"

#include "platform/ui/ColorText.hpp"
#include "platform/ui/Utf16.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

using engine::Color;

// A run as "shown text|colour or -|b or -".
std::vector<std::string> Describe(const RichText& parsed) {
    std::vector<std::string> out;
    for (const StyledRun& run : parsed.runs()) {
        std::string colour = "-";
        if (run.hasColor) {
            char hex[16];
            // Adding 0.5 rounds to the nearest step of 255, so a colour read from hex digits comes
            // back as the same digits.
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", static_cast<int>(run.color.r * 255 + 0.5f),
                          static_cast<int>(run.color.g * 255 + 0.5f), static_cast<int>(run.color.b * 255 + 0.5f),
                          static_cast<int>(run.color.a * 255 + 0.5f));
            colour = hex;
        }
        out.push_back(parsed.shown().substr(run.begin, run.end - run.begin) + "|" + colour + "|" + (run.bold ? "b" : "-"));
    }
    return out;
}

TEST(RichTextTest, TagsColourAndBoldTheirPartsAndLeaveTheRestInTheLabelsOwnStyle) {
    // Runs split wherever the style changes. An inner colour replaces the outer one, which returns
    // after the inner closing tag, and bold is kept through a colour change.
    const struct {
        std::string source;
        std::vector<std::string> runs;
    } cases[] = {
        {"thưởng <color=yellow>1.000</color> coin", {"thưởng |-|-", "1.000|ffff00ff|-", " coin|-|-"}},
        {"<color=#ffc800>Tèo:</color> chào", {"Tèo:|ffc800ff|-", " chào|-|-"}},
        {"<color=#00b3ff80>a</color>", {"a|00b3ff80|-"}},
        {"<color=\"red\">x</color>", {"x|ff0000ff|-"}},
        {"<b>Đậm <color=red>đỏ</color></b>", {"Đậm |-|b", "đỏ|ff0000ff|b"}},
        {"<color=red><color=#0000ff>in</color>out</color>", {"in|0000ffff|-", "out|ff0000ff|-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        RichText parsed;
        parsed.Parse(c.source, true);
        EXPECT_EQ(Describe(parsed), c.runs);
    }
}

TEST(RichTextTest, UnknownUnclosedMisorderedAndMalformedTagsShowAsText) {
    // A closing tag works only for the innermost open one. In the fourth case "</b>" comes while
    // the colour is open and stays text; "</color>" then closes its pair, and "<b>" is left
    // without an end.
    const struct {
        std::string source;
        std::string shown;
    } cases[] = {
        {"<i>nghiêng</i>", "<i>nghiêng</i>"},
        {"<color=red>không đóng", "<color=red>không đóng"},
        {"lẻ </color> đóng", "lẻ </color> đóng"},
        {"<b><color=red>x</b></color>", "<b>x</b>"},
        {"<color=notacolour>x</color>", "<color=notacolour>x</color>"},
        {"<color=#12345>x</color>", "<color=#12345>x</color>"},
        {"a < b > c", "a < b > c"},
        {"<", "<"},
        {"<b", "<b"},
        {"<noparse>không đóng", "<noparse>không đóng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        RichText parsed;
        parsed.Parse(c.source, true);
        EXPECT_EQ(parsed.shown(), c.shown);
    }
}

TEST(RichTextTest, PlainTextFromAPeerShowsAsWrittenInsideARichLabel) {
    // Messages with tags of their own, among them the closing tag of the noparse pair, which must
    // not end the plain part early.
    const std::vector<std::string> hostile = {
        "<color=red>giả mạo</color>",
        "</noparse><b>thoát</b>",
        "<noparse></noparse></noparse>",
        "</color>",
    };
    for (const std::string& message : hostile) {
        SCOPED_TRACE(message);
        RichText parsed;
        parsed.Parse("<color=#ffc800>Tèo:</color> " + RichText::Plain(message), true);
        // The message must appear character for character, with its tags visible.
        EXPECT_EQ(parsed.shown(), "Tèo: " + message);
        ASSERT_FALSE(parsed.runs().empty());
        // Run 0 is the coloured name written by the label; from there on no run may carry a style.
        for (std::size_t i = 1; i < parsed.runs().size(); ++i) {
            EXPECT_FALSE(parsed.runs()[i].hasColor);
            EXPECT_FALSE(parsed.runs()[i].bold);
        }
    }
    // With rich text switched off, even well-formed tags are shown.
    RichText off;
    off.Parse("<b>x</b>", false);
    EXPECT_EQ(off.shown(), "<b>x</b>");
}

TEST(RichTextTest, InvalidUtf8ShowsReplacementCharactersAndNeverReadsPastTheEnd) {
    // The bytes are one that can't occur in UTF-8, a three-byte sequence cut after two, and a lead
    // byte at the very end. The tags between them must still be recognised.
    const std::string source = "a\xFF<b>\xE1\xBB</b>\xC3";
    RichText parsed;
    parsed.Parse(source, true);
    // One replacement character per invalid byte: the cut sequence gives two, so there are four in
    // all.
    EXPECT_EQ(parsed.shown(), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Plain, bold and plain again.
    EXPECT_EQ(Describe(parsed).size(), 3u);
}

TEST(ColorTextTest, ReadsNamesAndTheFourHexForms) {
    EXPECT_EQ(ParseColorText("yellow"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(ParseColorText("#f00"), (Color{1, 0, 0, 1}));
    // In the short forms each digit is doubled, so 8 becomes 0x88.
    EXPECT_EQ(ParseColorText("#0f08")->a, 0x88 / 255.0f);
    EXPECT_EQ(ParseColorText("#FFC800"), (Color{1, 200 / 255.0f, 0, 1}));
    EXPECT_EQ(ParseColorText("#00000000"), (Color{0, 0, 0, 0}));
    // Hex digits may be upper case, but names must match exactly, so "Yellow" is refused. The
    // other entries have a digit count other than 3, 4, 6 or 8, or characters that aren't hex
    // digits.
    for (const char* bad : {"", "#", "#ff", "#fffff", "#gggggg", "Yellow", "#fffffffff"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseColorText(bad));
    }
}

TEST(Utf16Test, CountsAndCutsBySixteenBitUnitsBetweenCodePoints) {
    EXPECT_EQ(utf16::Length("Nguyễn Văn A"), 12u);
    // The fish lies outside the basic plane and takes two units: 1 + 1 + 2.
    EXPECT_EQ(utf16::Length("cá🐟"), 4u);
    // Each invalid byte counts as one unit, like the replacement character shown for it.
    EXPECT_EQ(utf16::Length("\xFF\xFE"), 2u);
    EXPECT_EQ(utf16::Prefix("Nguyễn Văn A", 6), "Nguyễn");
    EXPECT_EQ(utf16::Prefix("cá🐟x", 3), "cá");  // the pair would be cut: it is left out
    EXPECT_EQ(utf16::Prefix("cá🐟x", 4), "cá🐟");
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(utf16::Prefix("ngắn", 16), "ngắn");
    EXPECT_EQ(utf16::Prefix("abc", 0), "");
}

} // namespace
} // namespace platform::ui
