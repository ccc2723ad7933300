#pragma once

#include "platform/sdl/Pixels.hpp"

#include <cstdint>
#include <memory>

namespace platform::sdl {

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

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    // Not zeroed first: every texel of a row is written before it is read (the padding is
    // never read), and a page is megabytes.
    std::unique_ptr<std::uint32_t[]> texels_;
};

// A straight-alpha colour as a premultiplied texel word, each channel rounded.
[[nodiscard]] std::uint32_t PremultipliedWord(Rgba8 straight);

} // namespace platform::sdl
