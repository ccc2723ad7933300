/*
 * Makes zeroed RGBA images and reads single pixels from them, with the same four bytes a pixel in
 * both.
 */
#include "platform/sdl/RasterImage.hpp"

#include <algorithm>

namespace platform::sdl {

RasterImage RasterImage::Blank(int width, int height) {
    RasterImage image;
    image.width = std::max(0, width);
    image.height = std::max(0, height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u, 0);
    return image;
}

// The coordinates are tested against the sides only, so rgba must hold width * height * 4 bytes.
Rgba8 RasterImage::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

} // namespace platform::sdl
