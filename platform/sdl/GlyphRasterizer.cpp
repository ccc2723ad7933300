/*
 * Turns a code point into a cropped white bitmap whose alpha is the glyph's coverage. Open loads a
 * regular and a bold face, and Render picks one, sets its size, measures the glyph, has SDL_ttf
 * draw it and copies out the box of ink. Both faces are reused between calls, so their current
 * size is shared state that Render sets anew each time.
 */
#include "platform/sdl/GlyphRasterizer.hpp"

#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/TtfFont.hpp"

#include <algorithm>
#include <cstring>

namespace platform::sdl {

std::unique_ptr<GlyphRasterizer> GlyphRasterizer::Open(const FontFiles& files) {
    const bool synthesizeBold = files.bold.empty();
    auto regular = TtfFont::Open(files.regular, 32, false, TTF_HINTING_LIGHT);
    auto bold = TtfFont::Open(synthesizeBold ? files.regular : files.bold, 32, synthesizeBold, TTF_HINTING_LIGHT);
    if (!regular || !bold) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<GlyphRasterizer>(new GlyphRasterizer(std::move(regular), std::move(bold)));
}

GlyphRasterizer::GlyphRasterizer(std::unique_ptr<TtfFont> regular, std::unique_ptr<TtfFont> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {}

// Defined here because destroying the unique_ptr members needs the complete TtfFont, which the
// header only declares.
GlyphRasterizer::~GlyphRasterizer() = default;

std::optional<GlyphBitmap> GlyphRasterizer::Render(char32_t codePoint, int pixelSize, bool bold) {
    TtfFont& face = bold ? *bold_ : *regular_;
    if (!face.SetPixelSize(std::clamp(pixelSize, 1, MaxPixelSize))) {
        return std::nullopt;
    }
    TTF_Font* font = face.Get();
    const auto glyph = static_cast<Uint32>(codePoint);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // An empty box means a glyph without ink, such as a space, and is answered before any surface
    // is made.
    if (TTF_GlyphMetrics32(font, glyph, &minX, &maxX, &minY, &maxY, &advance) != 0 || maxX <= minX || maxY <= minY) {
        return std::nullopt;
    }
    const SurfacePointer surface(TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{255, 255, 255, 255}));
    // The lock comes last in the condition, so none of these early returns leaves a locked surface
    // behind.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(surface.get()) != 0) {
        return std::nullopt;
    }
    // SDL_ttf puts the pen at x = max(0, -minX) of the surface and the baseline at
    // y = max(ascent, maxY) (the surface grows upwards for marks above the ascent).
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(font), maxY);
    // With minX = -2, maxX = 10, minY = -5, maxY = 22 and an ascent of 30, penX is 2 and baseline
    // 30. The box is then x 0..12 and y 8..35, with left = -2 and top = -22. The clamps keep the
    // reads inside the surface if the metrics reach beyond it.
    const int x0 = std::clamp(penX + minX, 0, surface->w);
    const int x1 = std::clamp(penX + maxX, 0, surface->w);
    const int y0 = std::clamp(baseline - maxY, 0, surface->h);
    const int y1 = std::clamp(baseline - minY, 0, surface->h);
    GlyphBitmap bitmap{.image = BlankPicture(x1 - x0, y1 - y0), .left = x0 - penX, .top = y0 - baseline};
    std::uint8_t* out = bitmap.image.rgba.data();
    for (int y = y0; y < y1; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = x0; x < x1; ++x, out += 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            out[0] = out[1] = out[2] = 255;
            // In ARGB8888 alpha is the top byte of the 32-bit value, whatever the machine's byte
            // order.
            out[3] = static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    SDL_UnlockSurface(surface.get());
    if (bitmap.image.width == 0 || bitmap.image.height == 0) {
        return std::nullopt;
    }
    return bitmap;
}

} // namespace platform::sdl
