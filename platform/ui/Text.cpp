/*
 * Turns a string into placed, styled runs in stages: Reparse splits the text into shown characters
 * and style runs, EnsureLayout breaks them into lines, and Draw emits the pieces. Setters only
 * raise dirty flags, and the const getters rebuild the caches when asked. A second, unwrapped
 * layout serves preferredWidth. Line positions are not cached but worked out at each use from the
 * rect, alignment and shift_, and caret lookup, hit testing and drawing share those helpers.
 */
#include "platform/ui/Text.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Caches are not copied: they point into the original's buffers.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      lineSpacing_(other.lineSpacing_),
      supportRichText_(other.supportRichText_),
      shift_(other.shift_) {}

void Text::SetText(std::string_view text) {
    if (text_ != text) {
        text_.assign(text);
        parseDirty_ = true;
    }
}

const std::string& Text::shownText() const {
    Reparse();
    return parsed_.shown();
}

void Text::SetFontSize(int size) {
    const int clamped = std::clamp(size, 1, 1000);
    if (clamped != fontSize_) {
        fontSize_ = clamped;
        layoutDirty_ = unwrappedDirty_ = true;
    }
}

void Text::SetFontStyle(FontStyle style) {
    if (style != fontStyle_) {
        fontStyle_ = style;
        layoutDirty_ = unwrappedDirty_ = true;
    }
}

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    if (overflow != horizontalOverflow_) {
        horizontalOverflow_ = overflow;
        // The unwrapped layout is always built with wrapping off, so it stays valid here.
        layoutDirty_ = true;
    }
}

// Spacing enters only through lineHeight(), not the layout settings, so no rebuild is needed.
// Unusable input becomes 0, and code that divides by the line height has to allow for that.
void Text::SetLineSpacing(float spacing) { lineSpacing_ = std::isfinite(spacing) && spacing > 0.0f ? spacing : 0.0f; }

void Text::SetSupportRichText(bool rich) {
    if (rich != supportRichText_) {
        supportRichText_ = rich;
        parseDirty_ = true;
    }
}

float Text::preferredWidth() const {
    Reparse();
    if (unwrappedDirty_) {
        // Wrapping is off and the width is 0, so the result does not depend on the current rect,
        // unlike preferredHeight, which counts lines wrapped at the present width.
        unwrapped_.Build(parsed_.shown(), parsed_.runs(), LayoutSettings(false, 0.0f), engine().fonts());
        unwrappedDirty_ = false;
    }
    return unwrapped_.width();
}

float Text::preferredHeight() const { return static_cast<float>(lineCount()) * lineHeight(); }

float Text::lineHeight() const { return engine().fonts().LineHeight(static_cast<float>(fontSize_)) * lineSpacing_; }

int Text::lineCount() const {
    EnsureLayout();
    return static_cast<int>(layout_.lines().size());
}

Text::CaretPlace Text::CaretAt(std::size_t offset) const {
    EnsureLayout();
    const Rect area = rect();
    const auto caret = layout_.CaretAt(static_cast<std::uint32_t>(offset));
    // Local y points up, so each further line lies one line height lower.
    const float baseline = FirstBaseline(area, layout_.lines().size()) - static_cast<float>(caret.line) * lineHeight();
    // Without lines, an empty line of zero width stands in, so the caret appears where the
    // alignment would start the text.
    const float left = layout_.lines().empty() ? LineLeft({}, area) : LineLeft(layout_.lines()[caret.line], area);
    return {left - shift_ + caret.x, baseline, baseline + engine().fonts().Ascent(static_cast<float>(fontSize_))};
}

std::size_t Text::OffsetAt(Vec2 local) const {
    EnsureLayout();
    const auto& lines = layout_.lines();
    if (lines.empty()) {
        return 0;
    }
    const Rect area = rect();
    const float top = FirstBaseline(area, lines.size()) + engine().fonts().Ascent(static_cast<float>(fontSize_));
    // Rows count down from the top of the first line: with top 100, line height 20 and y 55, 45 /
    // 20 = 2.25 gives row 2. The floor on the divisor covers a zero line height, and the clamp
    // below sends points above or below the text to the first or last line.
    const float row = std::floor((top - local.y) / std::max(lineHeight(), 1e-3f));
    const auto line = static_cast<std::uint32_t>(std::clamp(row, 0.0f, static_cast<float>(lines.size() - 1)));
    return layout_.OffsetAt(line, local.x - (LineLeft(lines[line], area) - shift_));
}

void Text::Reparse() const {
    if (parseDirty_) {
        parsed_.Parse(text_, supportRichText_);
        parseDirty_ = false;
        // New text makes both layouts stale, so Reparse must run before either layout flag is
        // tested.
        layoutDirty_ = unwrappedDirty_ = true;
    }
}

void Text::EnsureLayout() const {
    Reparse();
    const float width = rect().width;
    // The rect can change without a setter here being called, so its width is compared with the
    // one last used.
    if (layoutDirty_ || width != layoutWidth_) {
        const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
        layout_.Build(parsed_.shown(), parsed_.runs(), LayoutSettings(wrap, width), engine().fonts());
        layoutWidth_ = width;
        layoutDirty_ = false;
    }
}

TextLayout::Settings Text::LayoutSettings(bool wrap, float width) const {
    return {static_cast<float>(fontSize_), fontStyle_ == FontStyle::Bold, wrap, width};
}

float Text::LineLeft(const TextLayout::Line& line, const Rect& area) const {
    // The fraction shares out the spare width: a line of 120 in an area of 200 at fraction 0.5
    // starts 40 from the left.
    return area.x + (area.width - line.width) * AnchorFraction(alignment_).x;
}

float Text::FirstBaseline(const Rect& area, std::size_t lines) const {
    const float height = lineHeight();
    const float block = static_cast<float>(lines) * height;
    // Fraction 0 puts the block at the top and 1 at the bottom. In an area from y 0 to 100, two
    // lines of 20 at fraction 0.5 leave 60 spare, so the top is 70; an ascent of 15 puts the first
    // baseline at 55.
    const float top = area.y + area.height - (area.height - block) * AnchorFraction(alignment_).y;
    return top - engine().fonts().Ascent(static_cast<float>(fontSize_));
}

void Text::Draw(engine::DrawContext& context) {
    const Color base = DrawColor(context);
    if (base.a <= 0.0f) {
        return;
    }
    EnsureLayout();
    const Rect area = rect();
    const auto& lines = layout_.lines();
    const float height = lineHeight();
    std::size_t visible = lines.size();
    if (verticalOverflow_ == VerticalOverflow::Truncate) {
        // Only whole lines are kept: a height of 50 with lines of 20 shows two. The small addition
        // keeps a line that fits exactly from being lost to float rounding.
        const float fitting = height > 0.0f ? std::floor(area.height / height + 1e-3f) : 0.0f;
        visible = std::min(visible, static_cast<std::size_t>(std::max(fitting, 0.0f)));
    }
    engine::DrawText run;
    run.fontSize = static_cast<float>(fontSize_);
    if (const Outline* outline = gameObject().Get<Outline>(); outline != nullptr && outline->enabled()) {
        run.outlineColor = outline->effectColor();
        // The outline fades together with the text.
        run.outlineColor.a *= base.a;
        // The run's own space has y down.
        run.outlineDistance = {outline->effectDistance().x, -outline->effectDistance().y};
    }
    // Aligns only the lines that will be drawn, so cut lines take no room in the block.
    const float firstBaseline = FirstBaseline(area, visible);
    const Color own = color();
    const Color tinted = tint();
    const std::string& shown = parsed_.shown();
    for (std::size_t i = 0; i < visible; ++i) {
        const TextLayout::Line& line = lines[i];
        const float baseline = firstBaseline - static_cast<float>(i) * height;
        const float left = LineLeft(line, area) - shift_;
        for (std::uint32_t p = 0; p < line.pieceCount; ++p) {
            const TextLayout::Piece& piece = layout_.pieces()[line.firstPiece + p];
            const StyledRun& style = parsed_.runs()[piece.run];
            // A run's colour replaces the text's own colour, but its alpha is still scaled by it:
            // 0.5 in a text of alpha 0.8 gives 0.4. Tint and context alpha then apply to both
            // cases.
            Color drawn = style.hasColor ? style.color.WithAlpha(style.color.a * own.a) : own;
            drawn = drawn * tinted;
            drawn.a *= context.alpha();
            run.color = drawn;
            run.bold = fontStyle_ == FontStyle::Bold || style.bold;
            // Read from right to left: flip the run's downward y, move its origin to the piece's
            // place on the baseline, then map to the screen.
            run.transform = context.toScreen() * Affine2::Translation(left + piece.x, baseline) * Affine2::Scale(1, -1);
            // Piece offsets count in the shown string, not in text_, which may still hold markup.
            context.list().AddText(std::string_view(shown).substr(piece.begin, piece.end - piece.begin), run);
        }
    }
}

} // namespace platform::ui
