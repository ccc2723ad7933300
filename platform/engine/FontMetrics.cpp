/*
 * Measures text by adding up the advance of each decoded code point, and supplies fixed widths for
 * headless runs.
 */
#include "platform/engine/FontMetrics.hpp"

#include "platform/engine/Utf8.hpp"

namespace platform::engine {

float FontMetrics::Measure(std::string_view utf8Text, float pixelSize, bool bold) const {
    float width = 0.0f;
    utf8::ForEach(utf8Text, [&](char32_t codePoint, std::size_t, std::size_t) {
        width += Advance(codePoint, pixelSize, bold);
    });
    return width;
}

float HeadlessFontMetrics::Advance(char32_t codePoint, float pixelSize, bool bold) const {
    const float em = codePoint == U' ' ? 0.25f : codePoint == U'\t' ? 2.0f : 0.5f;
    // Bold widens spaces and tabs too: a bold space at 20 pixels is 0.30 * 20 = 6.
    return (em + (bold ? 0.05f : 0.0f)) * pixelSize;
}

} // namespace platform::engine
