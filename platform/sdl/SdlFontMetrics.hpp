#pragma once

#include "platform/engine/FontMetrics.hpp"
#include "platform/sdl/FontLocator.hpp"

#include <memory>

namespace platform::sdl {

class TtfFont;

// Metrics of the real text face for layout, and for the renderers, which place every glyph
// at the pen position these advances give: what was measured is exactly what is drawn.
// Advances are the face's at a large reference size, unhinted and without kerning, scaled
// linearly. A tab advances 2 em; other control characters advance nothing and draw nothing.
// Main thread only (advances are cached on first use).
class SdlFontMetrics final : public engine::FontMetrics {
public:
    // nullptr (and a log line) when a face cannot be opened; a missing bold file means a
    // bold synthesized from the regular face.
    [[nodiscard]] static std::unique_ptr<SdlFontMetrics> Open(const FontFiles& files);
    ~SdlFontMetrics() override;
    SdlFontMetrics(const SdlFontMetrics&) = delete;
    SdlFontMetrics& operator=(const SdlFontMetrics&) = delete;

    [[nodiscard]] float Advance(char32_t codePoint, float pixelSize, bool bold) const override;
    [[nodiscard]] float Ascent(float pixelSize) const override { return ascentEm_ * pixelSize; }
    [[nodiscard]] float Descent(float pixelSize) const override { return descentEm_ * pixelSize; }

    // Whether the code point draws nothing (control characters).
    [[nodiscard]] static bool IsInvisible(char32_t codePoint) { return codePoint < 0x20 || codePoint == 0x7F; }

private:
    struct Face;
    SdlFontMetrics(std::unique_ptr<Face> regular, std::unique_ptr<Face> bold);

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    float ascentEm_;
    float descentEm_;
};

} // namespace platform::sdl
