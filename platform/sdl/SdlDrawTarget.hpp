#pragma once

#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/GeometryBatch.hpp"
#include "platform/sdl/TextureStore.hpp"

namespace platform::sdl {

// Draws through an SDL renderer (a window's, accelerated or software): quads are queued per
// texture and handed to SDL_RenderGeometry in one call until the texture or the clip
// changes. The renderer must outlive the target. Main thread only.
class SdlDrawTarget final : public DrawTarget {
public:
    // Sets the renderer's draw blending, which quads without a texture are drawn with.
    explicit SdlDrawTarget(SDL_Renderer* renderer);

    bool PutTexture(engine::TextureId id, const Picture& image) override { return textures_.Put(id, image); }
    void UpdateTexture(engine::TextureId id, const Picture& image, PixelPoint corner) override {
        textures_.Update(id, image, corner);
    }
    void RemoveTexture(engine::TextureId id) override { textures_.Remove(id); }
    [[nodiscard]] bool HasTexture(engine::TextureId id) const override { return textures_.Find(id) != nullptr; }
    void AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                 const std::array<engine::Vec2, 4>& uvs, Rgba8 color) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void Flush() override { batch_.Flush(); }
    [[nodiscard]] int DrawCalls() const override { return batch_.DrawCalls(); }

private:
    SDL_Renderer* renderer_;
    TextureStore textures_;
    GeometryBatch batch_;
};

} // namespace platform::sdl
