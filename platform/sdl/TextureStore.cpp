/*
 * Keeps SDL textures by id for one renderer, where Put creates a whole texture and Update rewrites
 * a rectangle of an existing one.
 */
#include "platform/sdl/TextureStore.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>

namespace platform::sdl {

bool TextureStore::Put(engine::TextureId id, const Picture& image) {
    // Erased before the checks, so a refused image leaves no texture under the id; emplace below
    // would also not replace an existing entry.
    textures_.erase(id);
    if (id == engine::NoTexture || !WellFormed(image)) {
        return false;
    }
    TexturePointer texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    // The last argument is the row length in bytes, four per pixel: 100 pixels wide gives 400.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4) != 0) {
        log::Debug(std::string("sdl: texture ") + std::to_string(id) + " refused: " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    textures_.emplace(id, std::move(texture));
    return true;
}

void TextureStore::Update(engine::TextureId id, const Picture& image, PixelPoint corner) {
    SDL_Texture* texture = Find(id);
    int width = 0;
    int height = 0;
    // The image must lie wholly inside the texture: 20 pixels wide at x 90 does not fit a width of
    // 100.
    if (texture == nullptr || !WellFormed(image) || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
        corner.x < 0 || corner.y < 0 || corner.x + image.width > width || corner.y + image.height > height) {
        return;
    }
    const SDL_Rect area{corner.x, corner.y, image.width, image.height};
    SDL_UpdateTexture(texture, &area, image.rgba.data(), image.width * 4);
}

SDL_Texture* TextureStore::Find(engine::TextureId id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second.get();
}

} // namespace platform::sdl
