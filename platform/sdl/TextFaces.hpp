#pragma once

#include "platform/sdl/FontLocator.hpp"
#include "platform/sdl/GlyphRasterizer.hpp"
#include "platform/sdl/SdlFontMetrics.hpp"

#include <memory>

namespace platform::sdl {

// The text face in both roles: metrics for layout and glyphs for the renderers. One per
// program, shared by every renderer (the window's and the screenshots'). Main thread only.
class TextFaces {
public:
    // The face fontconfig finds (FindFontFiles); nullptr (and a log line) when there is none
    // or it cannot be opened.
    [[nodiscard]] static std::unique_ptr<TextFaces> Load();
    [[nodiscard]] static std::unique_ptr<TextFaces> Open(const FontFiles& files);

    [[nodiscard]] const SdlFontMetrics& Metrics() const { return *metrics_; }
    [[nodiscard]] GlyphRasterizer& Glyphs() { return *glyphs_; }

private:
    TextFaces(std::unique_ptr<SdlFontMetrics> metrics, std::unique_ptr<GlyphRasterizer> glyphs)
        : metrics_(std::move(metrics)), glyphs_(std::move(glyphs)) {}

    std::unique_ptr<SdlFontMetrics> metrics_;
    std::unique_ptr<GlyphRasterizer> glyphs_;
};

} // namespace platform::sdl
