#include "platform/sdl/DrawListRenderer.hpp"

#include "platform/sdl/GeometryBatch.hpp"
#include "platform/sdl/GlyphAtlas.hpp"
#include "platform/sdl/TextDrawer.hpp"

#include <SDL.h>

#include <cmath>

namespace platform::sdl {

struct DrawListRenderer::Text {
    GeometryBatch batch;
    GlyphAtlas atlas;
    TextDrawer drawer;

    Text(SDL_Renderer* renderer, TextFaces& faces)
        : batch(renderer),
          atlas(renderer, faces.Glyphs(), [this] { batch.Flush(); }),
          drawer(faces.Metrics(), atlas, batch) {}
};

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TextFaces& faces)
    : renderer_(renderer), textures_(renderer), text_(std::make_unique<Text>(renderer, faces)) {}

DrawListRenderer::~DrawListRenderer() = default;

namespace {

// The pixels a clip rectangle touches.
SDL_Rect ClipPixels(const engine::Rect& clip) {
    const auto left = static_cast<int>(std::floor(clip.x));
    const auto top = static_cast<int>(std::floor(clip.y));
    return {left, top, static_cast<int>(std::ceil(clip.x + clip.width)) - left,
            static_cast<int>(std::ceil(clip.y + clip.height)) - top};
}

bool Usable(const engine::Rect& clip) {
    constexpr float Far = 1.0e6f;
    return std::isfinite(clip.x) && std::isfinite(clip.y) && std::isfinite(clip.width) && std::isfinite(clip.height) &&
           std::abs(clip.x) < Far && std::abs(clip.y) < Far && clip.width > 0 && clip.height > 0 &&
           clip.width < Far && clip.height < Far;
}

} // namespace

RenderStats DrawListRenderer::Render(const engine::DrawList& list) {
    GeometryBatch& batch = text_->batch;
    batch.ResetCounts();
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool hidden = false;
    const auto applyClip = [&] {
        batch.Flush();
        if (clipStack_.empty()) {
            hidden = false;
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        const engine::Rect& clip = list.Clips()[clipStack_.back()];
        hidden = !Usable(clip);
        if (!hidden) {
            const SDL_Rect pixels = ClipPixels(clip);
            SDL_RenderSetClipRect(renderer_, &pixels);
        }
    };

    for (const engine::DrawCommand& command : list.Commands()) {
        switch (command.kind) {
        case engine::DrawKind::Quad:
            if (!hidden && command.index < list.Quads().size()) {
                const engine::DrawQuad& quad = list.Quads()[command.index];
                SDL_Texture* texture = textures_.Find(quad.texture);
                if (texture != nullptr || quad.texture == engine::NoTexture) {
                    batch.Add(texture, quad.corners, quad.uvs, GeometryBatch::ToSdl(quad.color));
                }
            }
            break;
        case engine::DrawKind::Text:
            if (!hidden && command.index < list.Texts().size()) {
                const engine::DrawText& run = list.Texts()[command.index];
                text_->drawer.Draw(list.TextOf(run), run);
            }
            break;
        case engine::DrawKind::PushClip:
            if (command.index < list.Clips().size()) {
                clipStack_.push_back(command.index);
                applyClip();
            }
            break;
        case engine::DrawKind::PopClip:
            if (!clipStack_.empty()) {
                clipStack_.pop_back();
                applyClip();
            }
            break;
        }
    }
    batch.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    return {batch.DrawCalls(), batch.Quads()};
}

} // namespace platform::sdl
