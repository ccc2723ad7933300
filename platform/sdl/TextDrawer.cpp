/*
 * Draws a run of text as textured quads. Draw settles one bitmap size, the fill colour and the
 * optional outline for the whole run, and DrawGlyphs walks the code points with a pen, fetches
 * each bitmap from the atlas and hands its quad to the target. Bitmaps are measured in screen
 * pixels but laid out in the run's own space, so a unit factor converts between the two before the
 * transform is applied.
 */
#include "platform/sdl/TextDrawer.hpp"

#include "platform/engine/Utf8.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Wider outlines are drawn this wide, which keeps a baked glyph's size bounded.
constexpr float MaxOutlinePixels = 32.0f;

} // namespace

int TextDrawer::Draw(std::string_view utf8, const engine::DrawText& run) {
    // The run's own pixels appear this many times larger on screen.
    const float screenScale = std::sqrt(std::abs(run.transform.Determinant()));
    // The square root of the determinant is the mean scale: font size 20 under a uniform scale of
    // 1.5 has determinant 2.25 and gives 30 pixels.
    const float screenSize = run.fontSize * screenScale;
    // A size below 0.5 would round to a pixel size of 0, which the unit calculations divide by.
    if (!std::isfinite(screenSize) || run.fontSize <= 0.0f || screenSize < 0.5f) {
        return 0;
    }
    // Past the cap the bitmap stays at the maximum size and its quad is enlarged instead, because
    // unit grows.
    const int pixelSize =
        static_cast<int>(std::lround(std::min(screenSize, static_cast<float>(GlyphRasterizer::MaxPixelSize))));
    const Rgba8 fill = ToRgba8(run.color);
    if (fill[3] == 0) {
        return 0;
    }
    if (run.outlineColor.a <= 0.0f) {
        return DrawGlyphs(utf8, run, pixelSize, fill, std::nullopt);
    }
    // The offsets in bitmap pixels: the renderer samples the nearest texel, so the copies drawn
    // one by one landed on whole pixels too.
    const float unit = run.fontSize / static_cast<float>(pixelSize);
    const auto pixels = [unit](float distance) {
        const float wide = std::abs(distance) / unit;
        // Font size 20 at 30 pixels makes unit 2/3, so an outline distance of 2 becomes 3 bitmap
        // pixels.
        return std::isfinite(wide) ? static_cast<int>(std::lround(std::min(wide, MaxOutlinePixels))) : 0;
    };
    const GlyphOutline outline{.dx = pixels(run.outlineDistance.x),
                               .dy = pixels(run.outlineDistance.y),
                               .outline = ToRgba8(run.outlineColor.WithAlpha(run.outlineColor.a * run.color.a)),
                               .fill = fill};
    // Fill and outline colours are already in the glyph, so the quad itself is white.
    return DrawGlyphs(utf8, run, pixelSize, {255, 255, 255, 255}, outline);
}

int TextDrawer::DrawGlyphs(std::string_view utf8, const engine::DrawText& run, int pixelSize, Rgba8 color,
                           const std::optional<GlyphOutline>& outline) {
    int quads = 0;
    // Bitmap pixels to the run's own pixels.
    const float unit = run.fontSize / static_cast<float>(pixelSize);
    float pen = 0;
    engine::utf8::ForEach(utf8, [&](char32_t codePoint, std::size_t, std::size_t) {
        const float advance = metrics_.Advance(codePoint, run.fontSize, run.bold);
        if (!SdlFontMetrics::IsInvisible(codePoint)) {
            if (const auto glyph = atlas_.Find(codePoint, pixelSize, run.bold, outline)) {
                const float x0 = pen + glyph->left * unit;
                const float y0 = glyph->top * unit;
                const float x1 = x0 + glyph->width * unit;
                const float y1 = y0 + glyph->height * unit;
                const engine::Rect& uv = glyph->uv;
                target_.AddQuad(DrawTarget::GlyphPageTexture,
                                {run.transform.Apply({x0, y0}), run.transform.Apply({x1, y0}),
                                 run.transform.Apply({x1, y1}), run.transform.Apply({x0, y1})},
                                {engine::Vec2{uv.x, uv.y}, engine::Vec2{uv.x + uv.width, uv.y},
                                 engine::Vec2{uv.x + uv.width, uv.y + uv.height}, engine::Vec2{uv.x, uv.y + uv.height}},
                                color);
                ++quads;
            }
        }
        // The pen moves on for invisible and missing glyphs too, which keeps later glyphs at their
        // measured places.
        pen += advance;
    });
    return quads;
}

} // namespace platform::sdl
