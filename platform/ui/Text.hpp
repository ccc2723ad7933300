#pragma once

#include "platform/ui/Graphic.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextAnchor.hpp"
#include "platform/ui/TextLayout.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {

// A label: UTF-8 text (Vietnamese included) laid out in the object's rect with the backend's
// font metrics, so what is measured is what is drawn. Rich text (on by default, see RichText
// for the tags) colours and bolds parts; text outside colour tags takes the label's colour,
// and every part fades with the label's alpha. A peer's text can be shown as written with
// supportRichText off or by wrapping it in RichText::Plain. Invalid UTF-8 shows U+FFFD.
//
// Lines break at line feeds and, with horizontal wrapping, at spaces to fit the rect's width;
// with vertical truncation, lines that do not fit in the rect's height are not drawn. A line's
// height is the font's line height x lineSpacing. Draws one text run per line and style; an
// Outline on the object draws under the glyphs. Layout is redone only when the text, its
// settings or the rect's width change. Main thread only.
class Text : public Graphic {
public:
    enum class FontStyle : std::uint8_t { Normal, Bold };
    enum class HorizontalOverflow : std::uint8_t { Wrap, Overflow };
    enum class VerticalOverflow : std::uint8_t { Truncate, Overflow };

    Text() = default;
    Text(const Text& other);
    Text& operator=(const Text&) = delete;

    // The text as set, tags included.
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // What is shown: tags taken out, invalid bytes replaced.
    [[nodiscard]] const std::string& shownText() const;

    [[nodiscard]] int fontSize() const { return fontSize_; }
    // Clamped to 1..1000.
    void SetFontSize(int size);
    [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    [[nodiscard]] HorizontalOverflow horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    [[nodiscard]] VerticalOverflow verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow overflow) { verticalOverflow_ = overflow; }
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    // Non-finite or negative values count as 0.
    void SetLineSpacing(float spacing);
    [[nodiscard]] bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich);

    // The width of the widest line without wrapping, and the height of all lines as wrapped at
    // the rect's current width (what layout groups and size fitters ask).
    [[nodiscard]] float preferredWidth() const;
    [[nodiscard]] float preferredHeight() const;
    [[nodiscard]] float lineHeight() const;
    // Lines as laid out at the rect's current width.
    [[nodiscard]] int lineCount() const;

    // Moves the drawn text left by this many units (an input field keeps its caret in view).
    void SetHorizontalShift(float shift) { shift_ = shift; }
    // The local position of the caret before shown-text byte offset: x, and the baseline and
    // top of its line.
    struct CaretPlace {
        float x = 0.0f;
        float baseline = 0.0f;
        float top = 0.0f;
    };
    [[nodiscard]] CaretPlace CaretAt(std::size_t offset) const;
    // The shown-text byte offset nearest to a local point.
    [[nodiscard]] std::size_t OffsetAt(Vec2 local) const;

    void Draw(engine::DrawContext& context) override;

private:
    void Reparse() const;
    // Lays out for the current rect when anything changed since the last time.
    void EnsureLayout() const;
    [[nodiscard]] TextLayout::Settings LayoutSettings(bool wrap, float width) const;
    [[nodiscard]] float LineLeft(const TextLayout::Line& line, const Rect& area) const;
    [[nodiscard]] float FirstBaseline(const Rect& area, std::size_t lines) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    float shift_ = 0.0f;

    // Derived from the above, rebuilt on demand.
    mutable RichText parsed_;
    mutable bool parseDirty_ = true;
    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
    mutable float layoutWidth_ = -1.0f;
    mutable TextLayout unwrapped_;
    mutable bool unwrappedDirty_ = true;
};

} // namespace platform::ui
