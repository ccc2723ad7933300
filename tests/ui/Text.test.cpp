/*
 * Checks text layout by reading the draw commands of a rendered frame instead of pixels. Label
 * builds a text object at the canvas centre, and Drawn runs one frame and turns each text command
 * into a string with a position relative to that centre. The fixed headless glyph sizes allow
 * exact expected positions. Any change to a label shows up only in the next Drawn call.
 */
#include "platform/ui/Text.hpp"

#include "UiTest.hpp"
#include "platform/ui/Outline.hpp"

#include <cmath>

namespace platform::ui::testing {
namespace {

using engine::DrawText;

// Headless metrics at size 20: a glyph 10 units, a space 5, a tab 40; line 20, ascent 16.
class TextTest : public UiTest {
protected:
    TextTest() : canvas(MakeCanvas()) {}

    ui::Text& Label(Vec2 size, std::string_view text) {
        auto& object = Node(canvas, "label", {0, 0}, size);
        auto& label = object.AddComponent<ui::Text>();
        label.SetFontSize(20);
        label.SetText(text);
        return label;
    }
    struct Run {
        std::string text;
        float x;
        float baseline;
        // The whole draw command, kept for its colour, outline, bold flag and transform.
        DrawText style;
    };
    // The runs drawn, in canvas units relative to the canvas centre (y up).
    std::vector<Run> Drawn() {
        driver.Frames(1);
        std::vector<Run> runs;
        const auto& frame = driver.Frame();
        for (const DrawText& text : frame.Texts()) {
            // Screen y grows downwards from the top left corner of a 1920 x 1080 screen.
            // Subtracting 960 from x and taking y from 540 moves the origin to the centre and
            // turns y upwards.
            const Vec2 origin = text.transform.Apply({0, 0});
            runs.push_back({std::string(frame.TextOf(text)), origin.x - 960, 540 - origin.y, text});
        }
        return runs;
    }

    engine::GameObject& canvas;
};

TEST_F(TextTest, WrapsAtSpacesAndBreaksLongWordsBetweenCharacters) {
    // At width 50, "ab cd" takes 45 and fits, but adding " ef" would need 70. Spaces at a break
    // are dropped, so "a  b" gives two clean lines, and empty text draws no run at all.
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab cd ef", 50, {"ab cd", "ef"}},
        {"ab cd ef", 200, {"ab cd ef"}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},
        {"một hai\nba", 500, {"một hai", "ba"}},
        {"a  b", 10, {"a", "b"}},
        {"", 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& label = Label({c.width, 400}, c.text);
        std::vector<std::string> lines;
        for (const Run& run : Drawn()) {
            lines.push_back(run.text);
        }
        EXPECT_EQ(lines, c.lines);
        // Drawn returns the runs of every label on the canvas, so the old label must be gone, with
        // a frame run to remove it, before the next case.
        engine::Destroy(label.gameObject());
        driver.Frames(1);
    }
}

TEST_F(TextTest, LinesArePlacedByAlignmentAndLineSpacingAndTruncatedToTheRect) {
    auto& label = Label({100, 100}, "ab cd ef");
    label.transform().SetSizeDelta({50, 100});
    label.SetAlignment(TextAnchor::MiddleCenter);
    auto runs = Drawn();
    ASSERT_EQ(runs.size(), 2u);
    // Two lines of 20 centred in a 100-high rect: the first line's top is at +20.
    EXPECT_FLOAT_EQ(runs[0].x, -22.5f);
    // The top at +20 less the ascent of 16 gives a baseline of 4; the second line is 20 lower.
    EXPECT_FLOAT_EQ(runs[0].baseline, 20 - 16);
    EXPECT_FLOAT_EQ(runs[1].x, -10);
    EXPECT_FLOAT_EQ(runs[1].baseline, 20 - 16 - 20);

    label.SetAlignment(TextAnchor::UpperLeft);
    label.SetLineSpacing(1.5f);
    runs = Drawn();
    EXPECT_FLOAT_EQ(runs[0].x, -25);
    // Spacing of 1.5 makes the step 30: from the top at 50, the second baseline is 50 - 16 - 30 =
    // 4.
    EXPECT_FLOAT_EQ(runs[1].baseline, 50 - 16 - 30);

    // With that spacing the two lines need 30 + 20 = 50 units, so a height of 40 drops the second
    // one until overflow is allowed.
    label.transform().SetSizeDelta({50, 40});
    EXPECT_EQ(Drawn().size(), 1u);
    label.SetVerticalOverflow(ui::Text::VerticalOverflow::Overflow);
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(TextTest, PreferredSizesAndTabsFollowTheMetrics) {
    auto& label = Label({50, 100}, "ab cd ef");
    // The width ignores wrapping: six glyphs and two spaces give 70. The height does wrap at the
    // label's width of 50, giving two lines.
    EXPECT_FLOAT_EQ(label.preferredWidth(), 70);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 2 * 20);
    label.SetText("a\tb");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 10 + 40 + 10);
    label.SetFontStyle(ui::Text::FontStyle::Bold);
    // Bold adds one unit per character, and the tab counts as one of the three.
    EXPECT_FLOAT_EQ(label.preferredWidth(), 60 + 3 * 1.0f);
}

TEST_F(TextTest, RunsTakeTagColoursOrTheLabelsOwnAndFadeWithIt) {
    auto& label = Label({500, 100}, "<color=red>Tèo:</color> <b>chào</b>");
    label.SetColor({0, 0, 1, 0.5f});
    auto& outline = label.gameObject().AddComponent<Outline>();
    outline.SetEffectColor({0, 0, 0, 1});
    outline.SetEffectDistance({2, -2});
    const auto runs = Drawn();
    // The untagged space between the two tags is a run of its own, in the label's colour.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Tèo:");
    // The tag replaces red, green and blue, but the alpha of 0.5 still comes from the label; the
    // outline fades with it too.
    EXPECT_EQ(runs[0].style.color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(runs[1].style.color, (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_TRUE(runs[2].style.bold);
    EXPECT_FLOAT_EQ(runs[2].x - runs[0].x, 40 + 5);
    EXPECT_FLOAT_EQ(runs[0].style.outlineColor.a, 0.5f);
    // The effect distance has y up and the draw command y down, so -2 becomes 2.
    EXPECT_EQ(runs[0].style.outlineDistance, (Vec2{2, 2}));
    EXPECT_EQ(label.text(), "<color=red>Tèo:</color> <b>chào</b>");
    EXPECT_EQ(label.shownText(), "Tèo: chào");
}

TEST_F(TextTest, MirroredLabelsDrawMirroredAndCardSuitsAreText) {
    auto& mirror = Node(canvas, "mirror", {0, 0}, {600, 200});
    mirror.transform().SetLocalScale({-1, 1, 1});
    auto& label = Label({500, 100}, "A♠ K♥");
    // Passing false keeps the label's local placement, so it takes on the parent's flip. A
    // negative determinant is the sign of a mirrored transform.
    label.gameObject().SetParent(&mirror, false);
    const auto runs = Drawn();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "A♠ K♥");
    EXPECT_LT(runs[0].style.transform.Determinant(), 0.0f);
}

TEST_F(TextTest, InvalidBytesDrawAsReplacementCharacters) {
    // 0xFF never occurs in UTF-8, and 0xE1 starts a three-byte character that is cut off here.
    // Each becomes its own U+FFFD, encoded as EF BF BD.
    Label({500, 100}, "a\xFF\xE1");
    const auto runs = Drawn();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
} // namespace platform::ui::testing
