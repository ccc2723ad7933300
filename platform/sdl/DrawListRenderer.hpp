#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/GlyphAtlas.hpp"
#include "platform/sdl/TextDrawer.hpp"
#include "platform/sdl/TextFaces.hpp"

#include <vector>

namespace platform::sdl {

struct RenderStats {
    int quads = 0;     // glyphs included
    int drawCalls = 0; // 0 for targets that draw at once
};

// Draws a draw list onto a target, in the target's pixels: quads as they are (vertex colours
// tint and fade; mirrored quads need nothing special since their corners say it), text runs
// as glyph quads from the target's glyph cache, clip rectangles as the target's clip (an
// empty one hides what it holds). Quads naming a texture the target lacks are skipped. The
// target must outlive the renderer. Main thread only.
class DrawListRenderer {
public:
    DrawListRenderer(DrawTarget& target, TextFaces& faces);

    RenderStats Render(const engine::DrawList& list);

private:
    // The clip on top of the stack to the target; false when it hides everything.
    bool ApplyClip(const engine::DrawList& list);

    DrawTarget& target_;
    GlyphAtlas atlas_;
    TextDrawer text_;
    std::vector<std::uint32_t> clipStack_;
};

} // namespace platform::sdl
