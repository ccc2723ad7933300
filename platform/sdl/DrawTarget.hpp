#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/Pixels.hpp"

#include <array>
#include <optional>

namespace platform::sdl {

// What a draw list is drawn onto: a window's SDL renderer (SdlDrawTarget) or an image in
// memory (SoftwareDrawTarget). It holds the textures by the ids the sprite catalogue and the
// draw list use; ids from GlyphPageTexture up are the renderers' own. Main thread only.
class DrawTarget {
public:
    static constexpr engine::TextureId GlyphPageTexture = 0xFFFFFFFFu;

    virtual ~DrawTarget() = default;

    // Uploads the image as texture `id`, replacing one there; false (and no texture of that
    // id) when it is refused. NoTexture and empty or malformed images are refused.
    virtual bool PutTexture(engine::TextureId id, const Picture& image) = 0;
    // Overwrites the part of an existing texture at corner with the image.
    virtual void UpdateTexture(engine::TextureId id, const Picture& image, PixelPoint corner) = 0;
    virtual void RemoveTexture(engine::TextureId id) = 0;
    [[nodiscard]] virtual bool HasTexture(engine::TextureId id) const = 0;

    // Corners and uvs in the draw list's order (top left, top right, bottom right, bottom
    // left of the image as drawn); texture NoTexture is the plain colour. May be queued.
    virtual void AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                         const std::array<engine::Vec2, 4>& uvs, Rgba8 color) = 0;
    // Quads added from now on are clipped to the rectangle (target pixels); nullopt: none.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    // Draws whatever is queued.
    virtual void Flush() = 0;
    // Calls into the graphics library so far (0 for targets that draw at once).
    [[nodiscard]] virtual int DrawCalls() const { return 0; }
};

// A colour as the targets take it.
[[nodiscard]] Rgba8 ToRgba8(engine::Color color);

} // namespace platform::sdl
