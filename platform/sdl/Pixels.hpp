#pragma once

#include "platform/services/Picture.hpp"

#include <array>
#include <cstdint>

// The backend's images are the services' pictures (straight-alpha RGBA rows): art pages,
// glyph pages, screenshots and downloaded pictures are all one type.
namespace platform::sdl {

using services::Picture;

// One pixel or colour: R, G, B, A, straight alpha.
using Rgba8 = std::array<std::uint8_t, 4>;

// A transparent picture; sides below zero read as zero.
[[nodiscard]] Picture BlankPicture(int width, int height);

// One pixel; transparent black outside the picture (or for a malformed one).
[[nodiscard]] Rgba8 PixelAt(const Picture& picture, int x, int y);

// Whether the pixel count is what the size says.
[[nodiscard]] bool WellFormed(const Picture& picture);

} // namespace platform::sdl
