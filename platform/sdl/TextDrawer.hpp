#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/GlyphAtlas.hpp"
#include "platform/sdl/SdlFontMetrics.hpp"

#include <optional>
#include <string_view>

namespace platform::sdl {

// Turns a text run into glyph quads: each glyph at the pen position the metrics give (so the
// drawn width is the measured width), rasterized at the size the run appears on screen, its
// corners mapped through the run's transform (rotated and mirrored labels included). The
// outline is the glyphs four times under the run, offset by (+-x, +-y) of the outline distance
// in the run's own space, in the outline colour with the run's alpha applied; it is baked into
// the cached glyph, so an outlined glyph is still one quad.
// Internal to platform/sdl. Main thread only.
class TextDrawer {
public:
    TextDrawer(const SdlFontMetrics& metrics, GlyphAtlas& atlas, DrawTarget& target)
        : metrics_(metrics), atlas_(atlas), target_(target) {}

    // Returns the glyph quads handed to the target.
    int Draw(std::string_view utf8, const engine::DrawText& run);

private:
    int DrawGlyphs(std::string_view utf8, const engine::DrawText& run, int pixelSize, Rgba8 color,
                   const std::optional<GlyphOutline>& outline);

    const SdlFontMetrics& metrics_;
    GlyphAtlas& atlas_;
    DrawTarget& target_;
};

} // namespace platform::sdl
