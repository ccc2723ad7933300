#pragma once

#include "platform/services/Picture.hpp"

#include <array>
#include <cstdint>

// Pixel geometry, and images: the services' pictures (straight-alpha RGBA rows), so art
// pages, glyph pages, screenshots and downloaded pictures are all one type.
namespace platform::sdl {

using services::Picture;

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One pixel or colour: R, G, B, A, straight alpha.
using Rgba8 = std::array<std::uint8_t, 4>;

// A transparent picture; sides below zero read as zero.
[[nodiscard]] Picture BlankPicture(int width, int height);

// One pixel; transparent black outside the picture (or for a malformed one).
[[nodiscard]] Rgba8 PixelAt(const Picture& picture, int x, int y);

// Whether the pixel count is what the size says.
[[nodiscard]] bool WellFormed(const Picture& picture);

} // namespace platform::sdl
