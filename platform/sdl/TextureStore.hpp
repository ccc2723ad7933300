#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/Pixels.hpp"
#include "platform/sdl/SdlHandles.hpp"

#include <unordered_map>

namespace platform::sdl {

// The textures of one SDL renderer by id (SdlDrawTarget's). Internal to platform/sdl. Main
// thread only.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Uploads the image as texture `id` (replacing one there); false, with the old texture
    // removed, when the renderer refuses it. NoTexture and empty images are refused.
    bool Put(engine::TextureId id, const Picture& image);
    // Overwrites the part of texture `id` at corner with the image; nothing when there is no
    // such texture or the image does not fit inside it.
    void Update(engine::TextureId id, const Picture& image, PixelPoint corner);
    void Remove(engine::TextureId id) { textures_.erase(id); }
    // The texture, or nullptr when there is none of that id.
    [[nodiscard]] SDL_Texture* Find(engine::TextureId id) const;

private:
    SDL_Renderer* renderer_;
    std::unordered_map<engine::TextureId, TexturePointer> textures_;
};

} // namespace platform::sdl
