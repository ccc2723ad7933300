#pragma once

#include <string_view>

namespace platform::engine {

// How wide text is, for layout. The UI lays out with it and the renderer draws with a font
// that answers the same, so what was measured is what is drawn. Sizes are pixels of the
// space the text is laid out in; metrics scale linearly with the size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // Horizontal advance of one code point.
    [[nodiscard]] virtual float Advance(char32_t codePoint, float pixelSize, bool bold) const = 0;
    // Distance from the baseline up to the top of the line box, and down to its bottom.
    [[nodiscard]] virtual float Ascent(float pixelSize) const = 0;
    [[nodiscard]] virtual float Descent(float pixelSize) const = 0;
    [[nodiscard]] float LineHeight(float pixelSize) const { return Ascent(pixelSize) + Descent(pixelSize); }

    // Advance of a whole UTF-8 run; invalid bytes measure as U+FFFD.
    [[nodiscard]] float Measure(std::string_view utf8, float pixelSize, bool bold) const;
};

// Deterministic metrics for headless runs and tests: every glyph is 0.5 em wide, a space
// 0.25 em, a tab 2 em; bold adds 0.05 em; ascent 0.8 em, descent 0.2 em.
class HeadlessFontMetrics final : public FontMetrics {
public:
    [[nodiscard]] float Advance(char32_t codePoint, float pixelSize, bool bold) const override;
    [[nodiscard]] float Ascent(float pixelSize) const override { return 0.8f * pixelSize; }
    [[nodiscard]] float Descent(float pixelSize) const override { return 0.2f * pixelSize; }
};

} // namespace platform::engine
