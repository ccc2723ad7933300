#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sdl {

// One pixel or colour: R, G, B, A, straight alpha.
using Rgba8 = std::array<std::uint8_t, 4>;

// Pixels in memory order R, G, B, A with straight (not premultiplied) alpha, rows top to
// bottom without padding: what the renderers upload as textures.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // A transparent image; sides below zero read as zero.
    [[nodiscard]] static RasterImage Blank(int width, int height);

    // One pixel; transparent black outside the image.
    [[nodiscard]] Rgba8 PixelAt(int x, int y) const;
};

} // namespace platform::sdl
