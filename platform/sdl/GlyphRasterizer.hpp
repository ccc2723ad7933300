#pragma once

#include "platform/sdl/FontLocator.hpp"
#include "platform/sdl/Pixels.hpp"

#include <memory>
#include <optional>

namespace platform::sdl {

class TtfFont;

// One glyph's ink: white with the coverage as alpha, cropped to the glyph's box.
struct GlyphBitmap {
    Picture image;
    // The image's top left corner from the pen point on the baseline, pixels, y down (so
    // top is negative for ink above the baseline).
    int left = 0;
    int top = 0;
};

// Renders single glyphs of the text face with SDL_ttf at whole pixel sizes (light hinting,
// which keeps small text crisp). Main thread only.
class GlyphRasterizer {
public:
    // Sizes are clamped to 1..MaxPixelSize; larger text is drawn from bitmaps of this size.
    static constexpr int MaxPixelSize = 192;

    // nullptr (and a log line) when a face cannot be opened; an empty bold file means a
    // bold synthesized from the regular face, as SdlFontMetrics does.
    [[nodiscard]] static std::unique_ptr<GlyphRasterizer> Open(const FontFiles& files);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // nullopt when the glyph has no ink (a space) or cannot be rendered.
    [[nodiscard]] std::optional<GlyphBitmap> Render(char32_t codePoint, int pixelSize, bool bold);

private:
    GlyphRasterizer(std::unique_ptr<TtfFont> regular, std::unique_ptr<TtfFont> bold);

    std::unique_ptr<TtfFont> regular_;
    std::unique_ptr<TtfFont> bold_;
};

} // namespace platform::sdl
