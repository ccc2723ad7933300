#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/SoftwareTexture.hpp"

#include <unordered_map>

namespace platform::sdl {

// Draws into an image in memory with RasterizeQuad, each quad at once: no display, no SDL
// renderer. Screenshots for tests and CI, and the headless main job. (SDL's own software
// renderer draws the same lists several times slower: its triangles go through a temporary
// surface each.) Textures are kept premultiplied (SoftwareTexture). Main thread only.
class SoftwareDrawTarget final : public DrawTarget {
public:
    // Sides are clamped to 1..8192.
    SoftwareDrawTarget(int width, int height);

    [[nodiscard]] Picture& Canvas() { return canvas_; }
    [[nodiscard]] const Picture& Canvas() const { return canvas_; }
    void Clear(Rgba8 color);
    // Whether the quad, drawn unclipped, sets every pixel from its own opaque texels (the
    // floor of a screen), so what was there before never shows.
    [[nodiscard]] bool Hides(const engine::DrawQuad& quad) const;

    bool PutTexture(engine::TextureId id, const Picture& image) override;
    void UpdateTexture(engine::TextureId id, const Picture& image, PixelPoint corner) override;
    void RemoveTexture(engine::TextureId id) override { textures_.erase(id); }
    [[nodiscard]] bool HasTexture(engine::TextureId id) const override { return textures_.contains(id); }
    void AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                 const std::array<engine::Vec2, 4>& uvs, Rgba8 color) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void Flush() override {}

private:
    Picture canvas_;
    PixelRect clip_;
    std::unordered_map<engine::TextureId, SoftwareTexture> textures_;
};

} // namespace platform::sdl
