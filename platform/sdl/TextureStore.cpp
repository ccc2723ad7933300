#include "platform/sdl/TextureStore.hpp"

#include "platform/log/Log.hpp"

#include <SDL.h>

namespace platform::sdl {

bool TextureStore::Put(engine::TextureId id, const RasterImage& image) {
    textures_.erase(id);
    if (id == engine::NoTexture || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u) {
        return false;
    }
    TexturePointer texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4) != 0) {
        log::Debug(std::string("sdl: texture ") + std::to_string(id) + " refused: " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    textures_.emplace(id, std::move(texture));
    return true;
}

SDL_Texture* TextureStore::Find(engine::TextureId id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second.get();
}

} // namespace platform::sdl
