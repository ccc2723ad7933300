/*
 * Opens the metrics and the rasterizer from the same font files, so layout and drawing use one
 * face.
 */
#include "platform/sdl/TextFaces.hpp"

#include "platform/log/Log.hpp"

namespace platform::sdl {

std::unique_ptr<TextFaces> TextFaces::Load() {
    const auto files = FindFontFiles();
    if (!files) {
        log::Debug("sdl: fontconfig finds neither DejaVu Sans nor Noto Sans with Vietnamese letters");
        return nullptr;
    }
    return Open(*files);
}

std::unique_ptr<TextFaces> TextFaces::Open(const FontFiles& files) {
    auto metrics = SdlFontMetrics::Open(files);
    auto glyphs = GlyphRasterizer::Open(files);
    // Both or nothing: if either half fails, the other is released on return.
    if (!metrics || !glyphs) {
        return nullptr;
    }
    return std::unique_ptr<TextFaces>(new TextFaces(std::move(metrics), std::move(glyphs)));
}

} // namespace platform::sdl
