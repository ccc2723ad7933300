#pragma once

#include "platform/sdl/Pixels.hpp"

#include <optional>
#include <vector>

namespace platform::sdl {

// Places rectangles on one page in rows ("shelves"): each goes on the lowest shelf it fits
// on, else on a new shelf below the others. Every placed rectangle keeps at least `padding`
// pixels from every other and from the page's edges, so linear filtering never mixes
// neighbours. Quick rather than tight: fed tallest first it wastes little.
class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding);

    // The top left corner for a width x height rectangle, nullopt when it fits nowhere
    // (non-positive sides never fit).
    [[nodiscard]] std::optional<PixelPoint> Place(int width, int height);
    // Whether the rectangle would fit on the empty page.
    [[nodiscard]] bool FitsEmpty(int width, int height) const {
        return width > 0 && height > 0 && width <= width_ - 2 * padding_ && height <= height_ - 2 * padding_;
    }
    // Forgets every placement.
    void Reset();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int width_;
    int height_;
    int padding_;
    int nextShelfY_;
    std::vector<Shelf> shelves_;
};

} // namespace platform::sdl
