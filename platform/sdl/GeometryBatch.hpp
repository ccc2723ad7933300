#pragma once

#include "platform/engine/Math.hpp"

#include <SDL.h>

#include <array>
#include <vector>

namespace platform::sdl {

// Quads waiting to be drawn with one texture, handed to SDL_RenderGeometry in one call when
// the texture changes or the caller flushes. Buffers keep their capacity between frames.
// Internal to platform/sdl. Main thread only.
class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Corners and uvs in the draw list's order: top left, top right, bottom right, bottom
    // left of the image as drawn. texture may be nullptr (a plain colour). A quad with a
    // corner that is not finite or lies a million pixels away is dropped.
    void Add(SDL_Texture* texture, const std::array<engine::Vec2, 4>& corners, const std::array<engine::Vec2, 4>& uvs,
             SDL_Color color);
    void Flush();

    // SDL_RenderGeometry calls so far.
    [[nodiscard]] int DrawCalls() const { return drawCalls_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

} // namespace platform::sdl
