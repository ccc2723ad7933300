/*
 * Rasterizes each quad into an in-memory canvas as soon as it is added, using the clip rectangle
 * and the textures stored by id. A texture must therefore be put before the quads that name it,
 * and changing it later leaves pixels already drawn as they are.
 */
#include "platform/sdl/SoftwareDrawTarget.hpp"

#include "platform/sdl/HugePages.hpp"
#include "platform/sdl/SoftwareRasterizer.hpp"

#include <algorithm>

namespace platform::sdl {
namespace {

constexpr int MaxSide = 8192;

// A transparent picture whose memory is advised into huge pages before it is zeroed.
Picture BlankCanvas(int width, int height) {
    Picture canvas{.width = width, .height = height, .rgba = {}};
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    canvas.rgba.reserve(bytes);
    AdviseHugePages(canvas.rgba.data(), bytes);
    // Stays within the reserved capacity, so the advised memory is not reallocated.
    canvas.rgba.resize(bytes);
    return canvas;
}

bool Usable(const Picture& image) { return WellFormed(image) && image.width <= MaxSide && image.height <= MaxSide; }

} // namespace

// clip_ reads the canvas's clamped sides, so canvas_ must stay declared before it.
SoftwareDrawTarget::SoftwareDrawTarget(int width, int height)
    : canvas_(BlankCanvas(std::clamp(width, 1, MaxSide), std::clamp(height, 1, MaxSide))),
      clip_{0, 0, canvas_.width, canvas_.height} {}

void SoftwareDrawTarget::Clear(Rgba8 color) {
    std::copy(color.begin(), color.end(), canvas_.rgba.begin());
    // Doubling copies: a handful of large memcpy calls instead of a loop over pixels.
    for (std::size_t filled = 4; filled < canvas_.rgba.size(); filled *= 2) {
        // The last copy is cut to what remains: a 12-byte canvas goes from 4 filled bytes to 8,
        // then copies only 4 more.
        const std::size_t count = std::min(filled, canvas_.rgba.size() - filled);
        std::copy_n(canvas_.rgba.begin(), count, canvas_.rgba.begin() + static_cast<std::ptrdiff_t>(filled));
    }
}

bool SoftwareDrawTarget::Hides(const engine::DrawQuad& quad) const {
    const auto found = textures_.find(quad.texture);
    return found != textures_.end() && HidesTarget(canvas_, found->second, quad.corners, quad.uvs, ToRgba8(quad.color));
}

bool SoftwareDrawTarget::PutTexture(engine::TextureId id, const Picture& image) {
    // Erased before the checks, so a refused picture leaves the id without a texture rather than
    // with its old one; emplace would also not replace an existing entry.
    textures_.erase(id);
    if (id == engine::NoTexture || !Usable(image)) {
        return false;
    }
    textures_.emplace(id, SoftwareTexture(image));
    return true;
}

void SoftwareDrawTarget::UpdateTexture(engine::TextureId id, const Picture& image, PixelPoint corner) {
    const auto found = textures_.find(id);
    if (found != textures_.end() && Usable(image)) {
        found->second.Update(image, corner);
    }
}

void SoftwareDrawTarget::AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                                 const std::array<engine::Vec2, 4>& uvs, Rgba8 color) {
    const SoftwareTexture* image = nullptr;
    if (texture != engine::NoTexture) {
        const auto found = textures_.find(texture);
        // An id with no stored texture drops the quad, while NoTexture goes on to the rasterizer
        // with a null image.
        if (found == textures_.end()) {
            return;
        }
        image = &found->second;
    }
    RasterizeQuad(canvas_, image, corners, uvs, color, clip_);
}

void SoftwareDrawTarget::SetClip(const std::optional<PixelRect>& clip) {
    // No clip means the whole canvas, so clip_ always holds a rectangle for RasterizeQuad.
    clip_ = clip.value_or(PixelRect{0, 0, canvas_.width, canvas_.height});
}

} // namespace platform::sdl
