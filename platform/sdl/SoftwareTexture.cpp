#include "platform/sdl/SoftwareTexture.hpp"

#include "platform/sdl/HugePages.hpp"
#include "platform/sdl/PixelLanes.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::sdl {
namespace {

// Rows a cache line longer than the picture's: atlas pages are 2048 texels wide, and rows a
// power of two apart all fall into the same few cache sets, so walking a rotated sprite down
// its rows would evict its own texels.
constexpr int RowPadding = 16;

// Areas remembered at most: sprites number in the hundreds, and a glyph page's areas are
// forgotten whenever a glyph is added.
constexpr std::size_t MaxInks = 4096;

static_assert(std::endian::native == std::endian::little, "texel words keep red in the low byte");

// Red and blue scaled together in the two halves of one word, then green: each channel
// c * a / 255 rounded, as (p + (p >> 8)) >> 8 with p = c * a + 128 (exact for bytes; p stays
// below 2^16, so the halves never carry into each other). No branches, so a page of mostly
// clear or opaque texels with ragged edges between costs the same per texel throughout.
std::uint32_t Premultiplied(std::uint32_t straight) {
    const std::uint32_t a = straight >> 24;
    std::uint32_t redBlue = (straight & 0x00FF00FFu) * a + 0x00800080u;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t green = ((straight >> 8) & 0xFFu) * a + 0x80u;
    green = (green + (green >> 8)) >> 8;
    return redBlue | (green << 8) | (a << 24);
}

} // namespace

std::uint32_t PremultipliedWord(Rgba8 straight) {
    std::uint32_t word = 0;
    std::memcpy(&word, straight.data(), sizeof word);
    return Premultiplied(word);
}

SoftwareTexture::SoftwareTexture(const Picture& straight) {
    if (!WellFormed(straight)) {
        return;
    }
    width_ = straight.width;
    height_ = straight.height;
    stride_ = width_ + RowPadding;
    const std::size_t count = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_);
    texels_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    AdviseHugePages(texels_.get(), count * sizeof(std::uint32_t));
    Update(straight, {0, 0});
}

void SoftwareTexture::Update(const Picture& straight, PixelPoint corner) {
    if (!WellFormed(straight)) {
        return;
    }
    inks_.clear();
    const int x0 = std::max(0, corner.x);
    const int x1 = std::min(width_, corner.x + straight.width);
    const int y0 = std::max(0, corner.y);
    const int y1 = std::min(height_, corner.y + straight.height);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* from =
            straight.rgba.data() + (static_cast<std::size_t>(y - corner.y) * static_cast<std::size_t>(straight.width) +
                                    static_cast<std::size_t>(x0 - corner.x)) *
                                       4u;
        std::uint32_t* to = texels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
        int x = x0;
        for (; x + 4 <= x1; x += 4, from += 16) {
            lanes::Store(to + x, lanes::Premultiply(lanes::Load(from)));
        }
        for (; x < x1; ++x, from += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, from, sizeof word);
            to[x] = Premultiplied(word);
        }
    }
}

std::size_t SoftwareTexture::AreaHash::operator()(const PixelRect& area) const {
    const auto corner =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(area.x)) << 32) | static_cast<std::uint32_t>(area.y);
    const auto size = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(area.width)) << 32) |
                      static_cast<std::uint32_t>(area.height);
    return std::hash<std::uint64_t>{}(corner * 0x9E3779B97F4A7C15u ^ size);
}

AreaInk SoftwareTexture::Ink(const PixelRect& area) const {
    const int x0 = std::max(0, area.x);
    const int y0 = std::max(0, area.y);
    const int x1 = std::min(width_, area.x + area.width);
    const int y1 = std::min(height_, area.y + area.height);
    if (x0 >= x1 || y0 >= y1) {
        return {};
    }
    if (const auto found = inks_.find(area); found != inks_.end()) {
        return found->second;
    }
    int left = x1;
    int right = x0;
    int top = y1;
    int bottom = y0;
    std::uint32_t alphas = 0xFF000000u;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = Row(y);
        for (int x = x0; x < x1; ++x) {
            alphas &= row[x];
        }
        int first = x0;
        while (first < x1 && row[first] == 0) {
            ++first;
        }
        if (first == x1) {
            continue;
        }
        int last = x1 - 1;
        while (row[last] == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = std::min(top, y);
        bottom = y + 1;
    }
    AreaInk ink;
    if (left < right) {
        ink.bounds = {left, top, right - left, bottom - top};
    }
    ink.opaque = alphas == 0xFF000000u && x0 == area.x && y0 == area.y && x1 == area.x + area.width &&
                 y1 == area.y + area.height;
    if (inks_.size() >= MaxInks) {
        inks_.clear();
    }
    inks_.emplace(area, ink);
    return ink;
}

} // namespace platform::sdl
