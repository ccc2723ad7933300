#pragma once

#include "platform/sdl/GlyphRasterizer.hpp"
#include "platform/sdl/Pixels.hpp"

namespace platform::sdl {

// An outline baked around a glyph: its ink at (+-dx, +-dy) bitmap pixels in the outline
// colour, the ink itself in the fill colour over it. Both colours straight, alpha included.
struct GlyphOutline {
    int dx = 0;
    int dy = 0;
    Rgba8 outline{};
    Rgba8 fill{};
    friend bool operator==(const GlyphOutline&, const GlyphOutline&) = default;
};

// The glyph and its outline as one straight-alpha bitmap, grown by the offsets on every side,
// so an outlined glyph is one quad drawn untinted instead of five.
[[nodiscard]] GlyphBitmap BakeOutline(const GlyphBitmap& ink, const GlyphOutline& outline);

} // namespace platform::sdl
