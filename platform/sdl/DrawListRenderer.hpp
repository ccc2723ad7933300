#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "platform/sdl/TextureStore.hpp"

#include <memory>

namespace platform::sdl {

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
};

// Draws a draw list with one SDL renderer (a window's or a software one): quads and glyphs
// through SDL_RenderGeometry, one call per run of the same texture between clip changes;
// vertex colours tint and fade (textures blend with straight alpha); mirrored quads need
// nothing special since their corners say it. Clip rectangles become the renderer's clip;
// an empty one hides what it holds. Quads naming a texture the store lacks are skipped.
// Draws at the renderer's current viewport, in its pixels; neither clears nor presents.
// Owns the renderer's textures and glyph cache. Main thread only.
class DrawListRenderer {
public:
    DrawListRenderer(SDL_Renderer* renderer, TextFaces& faces);
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    [[nodiscard]] TextureStore& Textures() { return textures_; }
    RenderStats Render(const engine::DrawList& list);

private:
    struct Text;

    SDL_Renderer* renderer_;
    TextureStore textures_;
    std::unique_ptr<Text> text_;
    std::vector<std::uint32_t> clipStack_;
};

} // namespace platform::sdl
