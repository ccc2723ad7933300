/*
 * Turns the renderer-neutral quads into batched SDL geometry. Quads wait in the batch, so a change
 * of renderer state has to flush them first.
 */
#include "platform/sdl/SdlDrawTarget.hpp"

#include <SDL.h>

namespace platform::sdl {

SdlDrawTarget::SdlDrawTarget(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), batch_(renderer) {
    // Textures blend by their own mode; plain quads by the renderer's, which starts opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlDrawTarget::AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                            const std::array<engine::Vec2, 4>& uvs, Rgba8 color) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture != engine::NoTexture) {
        sdlTexture = textures_.Find(texture);
        if (sdlTexture == nullptr) {
            // A quad whose texture id is not in the store is dropped; only NoTexture draws a plain
            // one, through the null pointer.
            return;
        }
    }
    batch_.Add(sdlTexture, corners, uvs, SDL_Color{color[0], color[1], color[2], color[3]});
}

void SdlDrawTarget::SetClip(const std::optional<PixelRect>& clip) {
    // Queued quads belong to the old clip; flushed later, they would be cut by the new one.
    batch_.Flush();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

} // namespace platform::sdl
