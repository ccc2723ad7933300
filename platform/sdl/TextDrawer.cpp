#include "platform/sdl/TextDrawer.hpp"

#include "platform/engine/Utf8.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::sdl {

int TextDrawer::Draw(std::string_view utf8, const engine::DrawText& run) {
    // The run's own pixels appear this many times larger on screen.
    const float screenScale = std::sqrt(std::abs(run.transform.Determinant()));
    const float screenSize = run.fontSize * screenScale;
    if (!std::isfinite(screenSize) || run.fontSize <= 0.0f || screenSize < 0.5f) {
        return 0;
    }
    const int pixelSize =
        static_cast<int>(std::lround(std::min(screenSize, static_cast<float>(GlyphRasterizer::MaxPixelSize))));
    int quads = 0;
    if (run.outlineColor.a > 0.0f) {
        const Rgba8 outline = ToRgba8(run.outlineColor.WithAlpha(run.outlineColor.a * run.color.a));
        const engine::Vec2 d = run.outlineDistance;
        for (const engine::Vec2 offset :
             {engine::Vec2{d.x, d.y}, engine::Vec2{d.x, -d.y}, engine::Vec2{-d.x, d.y}, engine::Vec2{-d.x, -d.y}}) {
            quads += DrawGlyphs(utf8, run, pixelSize, offset, outline);
        }
    }
    return quads + DrawGlyphs(utf8, run, pixelSize, {0, 0}, ToRgba8(run.color));
}

int TextDrawer::DrawGlyphs(std::string_view utf8, const engine::DrawText& run, int pixelSize, engine::Vec2 offset,
                           Rgba8 color) {
    if (color[3] == 0) {
        return 0;
    }
    int quads = 0;
    // Bitmap pixels to the run's own pixels.
    const float unit = run.fontSize / static_cast<float>(pixelSize);
    float pen = offset.x;
    engine::utf8::ForEach(utf8, [&](char32_t codePoint, std::size_t, std::size_t) {
        const float advance = metrics_.Advance(codePoint, run.fontSize, run.bold);
        if (!SdlFontMetrics::IsInvisible(codePoint)) {
            if (const auto glyph = atlas_.Find(codePoint, pixelSize, run.bold)) {
                const float x0 = pen + glyph->left * unit;
                const float y0 = offset.y + glyph->top * unit;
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
        pen += advance;
    });
    return quads;
}

} // namespace platform::sdl
