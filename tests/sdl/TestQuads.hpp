#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/DrawTarget.hpp"
#include "platform/sdl/Pixels.hpp"
#include "tests/sdl/ImageProbe.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::sdl::testing {

// The two textures the renderer tests draw with.
constexpr engine::TextureId Stripes = 1; // left half blue, right half yellow
constexpr engine::TextureId White = 2;

// An upright quad over the rectangle.
inline engine::DrawQuad Box(engine::Rect r, engine::Color color, engine::TextureId texture = engine::NoTexture) {
    return {.texture = texture,
            .corners = {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.width, r.y},
                        engine::Vec2{r.x + r.width, r.y + r.height}, engine::Vec2{r.x, r.y + r.height}},
            .color = color};
}

// 8 by 2 pixels, the left half blue and the right half yellow.
inline Picture StripesImage() {
    Picture image = BlankPicture(8, 2);
    for (std::size_t pixel = 0; pixel < 16; ++pixel) {
        const Rgba colour = pixel % 8 < 4 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 0, 255};
        std::copy(colour.begin(), colour.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(pixel * 4));
    }
    return image;
}

// Puts Stripes and White into the target; false when it refused either.
[[nodiscard]] inline bool PutTestTextures(DrawTarget& target) {
    Picture white = BlankPicture(2, 2);
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t{255});
    return target.PutTexture(Stripes, StripesImage()) && target.PutTexture(White, white);
}

} // namespace platform::sdl::testing
