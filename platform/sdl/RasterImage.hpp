#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::sdl {

// Pixels in memory order R, G, B, A with straight (not premultiplied) alpha, rows top to
// bottom without padding: what the renderers upload as textures.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // A transparent image; sides below zero read as zero.
    [[nodiscard]] static RasterImage Blank(int width, int height);

    // R, G, B, A of one pixel; transparent black outside the image.
    [[nodiscard]] std::array<std::uint8_t, 4> PixelAt(int x, int y) const;
};

} // namespace platform::sdl
