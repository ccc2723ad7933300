#include "platform/sdl/SoftwareTexture.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::sdl {
namespace {

// Rows a cache line longer than the picture's: atlas pages are 2048 texels wide, and rows a
// power of two apart all fall into the same few cache sets, so walking a rotated sprite down
// its rows would evict its own texels.
constexpr int RowPadding = 16;

static_assert(std::endian::native == std::endian::little, "texel words keep red in the low byte");

} // namespace

std::uint32_t PremultipliedWord(Rgba8 straight) {
    const std::uint32_t a = straight[3];
    if (a == 0) {
        return 0;
    }
    if (a == 255) { // most of the art: no arithmetic
        std::uint32_t word = 0;
        std::memcpy(&word, straight.data(), sizeof word);
        return word;
    }
    const auto scale = [a](std::uint32_t channel) {
        const std::uint32_t product = channel * a + 128;
        return (product + (product >> 8)) >> 8;
    };
    return scale(straight[0]) | (scale(straight[1]) << 8) | (scale(straight[2]) << 16) | (a << 24);
}

SoftwareTexture::SoftwareTexture(const Picture& straight) {
    if (!WellFormed(straight)) {
        return;
    }
    width_ = straight.width;
    height_ = straight.height;
    stride_ = width_ + RowPadding;
    texels_.resize(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_));
    Update(straight, {0, 0});
}

void SoftwareTexture::Update(const Picture& straight, PixelPoint corner) {
    if (!WellFormed(straight)) {
        return;
    }
    const int x0 = std::max(0, corner.x);
    const int x1 = std::min(width_, corner.x + straight.width);
    const int y0 = std::max(0, corner.y);
    const int y1 = std::min(height_, corner.y + straight.height);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* from =
            straight.rgba.data() + (static_cast<std::size_t>(y - corner.y) * static_cast<std::size_t>(straight.width) +
                                    static_cast<std::size_t>(x0 - corner.x)) *
                                       4u;
        std::uint32_t* to = texels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
        for (int x = x0; x < x1; ++x, from += 4) {
            to[x] = PremultipliedWord({from[0], from[1], from[2], from[3]});
        }
    }
}

} // namespace platform::sdl
