/*
 * Bakes an outlined glyph into one bitmap, so that it can be drawn as a single quad. For every
 * output pixel, BakeOutline samples the ink's coverage at four diagonal offsets for the outline
 * and once in the middle for the fill, then blends the fill over the outline.
 */
#include "platform/sdl/OutlinedGlyph.hpp"

#include <array>

namespace platform::sdl {
namespace {

// The ink's coverage at (x, y) of its own image, 0..1; none outside it.
float Coverage(const Picture& ink, int x, int y) {
    // The baked image is larger than the ink, so samples beyond its edges are normal and count as
    // empty.
    if (x < 0 || y < 0 || x >= ink.width || y >= ink.height) {
        return 0.0f;
    }
    return static_cast<float>(ink.rgba[static_cast<std::size_t>((y * ink.width + x) * 4 + 3)]) / 255.0f;
}

} // namespace

GlyphBitmap BakeOutline(const GlyphBitmap& ink, const GlyphOutline& outline) {
    const int dx = outline.dx;
    const int dy = outline.dy;
    // Growing by the offset on each side leaves room for all the shifted copies: ink of 10x12 with
    // dx = 2 and dy = 1 bakes to 14x14. Moving left and top back by the same amount keeps the fill
    // where the plain glyph would be.
    GlyphBitmap baked{.image = BlankPicture(ink.image.width + 2 * dx, ink.image.height + 2 * dy),
                      .left = ink.left - dx,
                      .top = ink.top - dy};
    const float outlineAlpha = static_cast<float>(outline.outline[3]) / 255.0f;
    const float fillAlpha = static_cast<float>(outline.fill[3]) / 255.0f;
    const std::array<std::array<int, 2>, 4> offsets{{{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}}};
    std::uint8_t* out = baked.image.rgba.data();
    for (int y = 0; y < baked.image.height; ++y) {
        for (int x = 0; x < baked.image.width; ++x, out += 4) {
            // The four outline copies over one another: what shows through is what all let through.
            float through = 1.0f;
            for (const auto& [ox, oy] : offsets) {
                // Two copies covering a pixel at alpha 0.5 let 0.25 through, so the outline there
                // has alpha 0.75.
                through *= 1.0f - outlineAlpha * Coverage(ink.image, x - dx - ox, y - dy - oy);
            }
            const float under = 1.0f - through;
            const float over = fillAlpha * Coverage(ink.image, x - dx, y - dy);
            // Straight-alpha fill over outline.
            const float alpha = over + under * (1.0f - over);
            // Skipping leaves the blank pixel as it is and avoids dividing by zero below; out
            // still advances in the loop header.
            if (alpha <= 0.0f) {
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const float colour = (static_cast<float>(outline.fill[static_cast<std::size_t>(c)]) * over +
                                      static_cast<float>(outline.outline[static_cast<std::size_t>(c)]) * under *
                                          (1.0f - over)) /
                                     alpha;
                // Adding 0.5 makes the cast round: a fill of 255 at over = 0.5 on a solid outline
                // of 0 gives 127.5, stored as 128.
                out[c] = static_cast<std::uint8_t>(colour + 0.5f);
            }
            out[3] = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
        }
    }
    return baked;
}

} // namespace platform::sdl
