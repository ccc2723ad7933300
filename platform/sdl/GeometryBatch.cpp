#include "platform/sdl/GeometryBatch.hpp"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

// Bounds one call (and the buffers) however long a run of one texture is.
constexpr std::size_t MaxVertices = 4 * 16384;
// Corners beyond this many pixels off the target (or not numbers at all) drop the quad: the
// rasterizers convert positions to int.
constexpr float MaxCoordinate = 1.0e6f;

bool Drawable(const std::array<engine::Vec2, 4>& corners) {
    return std::all_of(corners.begin(), corners.end(), [](engine::Vec2 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= MaxCoordinate &&
               std::abs(p.y) <= MaxCoordinate;
    });
}

} // namespace

void GeometryBatch::Add(SDL_Texture* texture, const std::array<engine::Vec2, 4>& corners,
                        const std::array<engine::Vec2, 4>& uvs, SDL_Color color) {
    if (!Drawable(corners)) {
        return;
    }
    if (texture != texture_ || vertices_.size() + 4 > MaxVertices) {
        Flush();
        texture_ = texture;
    }
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < 4; ++i) {
        vertices_.push_back({{corners[i].x, corners[i].y}, color, {uvs[i].x, uvs[i].y}});
    }
    for (const int offset : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(first + offset);
    }
}

void GeometryBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

} // namespace platform::sdl
