#pragma once

#include "platform/sdl/Pixels.hpp"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::sdl {

// The texels of a part of a texture.
struct AreaInk {
    PixelRect bounds;    // the smallest rectangle holding every texel that is not clear; width 0 when none is
    bool opaque = false; // every texel has alpha 255
};

// A texture as the software rasterizer samples it: premultiplied RGBA words (byte i of a word
// in memory is channel i), rows from the top, no padding. Premultiplying once at upload makes
// blending one multiply per pixel and a transparent texel the word 0. Main thread only.
class SoftwareTexture {
public:
    // Premultiplies the picture; a malformed one gives an empty texture.
    explicit SoftwareTexture(const Picture& straight);

    // Overwrites the part of the texture at corner with the picture (clipped to the texture).
    void Update(const Picture& straight, PixelPoint corner);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] bool Empty() const { return texels_ == nullptr; }
    // Row y (0 <= y < Height()) of Width() words.
    [[nodiscard]] const std::uint32_t* Row(int y) const {
        return texels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_);
    }
    // Words from one row to the next.
    [[nodiscard]] int Stride() const { return stride_; }
    // What area (clipped to the texture) holds. Remembered per area until the next Update: a
    // sprite's margins are found once, not every frame.
    [[nodiscard]] AreaInk Ink(const PixelRect& area) const;

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    // Not zeroed first: every texel of a row is written before it is read (the padding is
    // never read), and a page is megabytes.
    std::unique_ptr<std::uint32_t[]> texels_;
    struct AreaHash {
        std::size_t operator()(const PixelRect& area) const;
    };
    mutable std::unordered_map<PixelRect, AreaInk, AreaHash> inks_;
};

// A straight-alpha colour as a premultiplied texel word, each channel rounded.
[[nodiscard]] std::uint32_t PremultipliedWord(Rgba8 straight);

} // namespace platform::sdl
