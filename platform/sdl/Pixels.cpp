/*
 * Makes zeroed RGBA pictures and reads single pixels from them, testing the buffer's length before
 * it is indexed.
 */
#include "platform/sdl/Pixels.hpp"

#include <algorithm>

namespace platform::sdl {

Picture BlankPicture(int width, int height) {
    Picture picture;
    picture.width = std::max(0, width);
    picture.height = std::max(0, height);
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4u, 0);
    return picture;
}

// A picture with a zero side fails here, although its empty buffer matches its size.
bool WellFormed(const Picture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() ==
               static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4u;
}

Rgba8 PixelAt(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height || !WellFormed(picture)) {
        return {0, 0, 0, 0};
    }
    // Four bytes a pixel: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4u;
    return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

} // namespace platform::sdl
