#pragma once

#include "platform/engine/DrawList.hpp"
#include "platform/sdl/Letterbox.hpp"
#include "platform/sdl/Pixels.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace platform::sdl::testing {

using Rgba = std::array<std::uint8_t, 4>;

// A white run of that size placed by the transform.
inline engine::DrawText TextRun(float fontSize, const engine::Affine2& transform, bool bold = false) {
    engine::DrawText run;
    run.fontSize = fontSize;
    run.bold = bold;
    run.transform = transform;
    return run;
}

// Channels within tolerance of each other.
inline bool Near(Rgba p, Rgba q, int tolerance = 3) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(int{p[i]} - int{q[i]}) > tolerance) {
            return false;
        }
    }
    return true;
}

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;  // one past the last column
    int bottom = 0; // one past the last row
    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
};

// The box around every pixel that differs from the background.
inline std::optional<PixelBox> InkBox(const Picture& image, Rgba background = {0, 0, 0, 255}) {
    std::optional<PixelBox> box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Near(PixelAt(image, x, y), background, 8)) {
                continue;
            }
            if (!box) {
                box = PixelBox{x, y, x + 1, y + 1};
            }
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x + 1);
            box->bottom = std::max(box->bottom, y + 1);
        }
    }
    return box;
}

// The part of the image inside the rectangle (transparent where it reaches outside).
inline Picture Crop(const Picture& image, const PixelRect& area) {
    Picture part = BlankPicture(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Rgba pixel = PixelAt(image, area.x + x, area.y + y);
            std::copy(pixel.begin(), pixel.end(),
                      part.rgba.begin() + static_cast<std::ptrdiff_t>((y * area.width + x) * 4));
        }
    }
    return part;
}

} // namespace platform::sdl::testing
