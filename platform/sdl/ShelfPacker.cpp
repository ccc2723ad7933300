/*
 * Stacks shelves downwards from nextShelfY_ and fills each from left to right by advancing its
 * usedWidth. A shelf's height is fixed by its first rectangle, and nothing moves until Reset.
 */
#include "platform/sdl/ShelfPacker.hpp"

#include <algorithm>

namespace platform::sdl {

ShelfPacker::ShelfPacker(int width, int height, int padding)
    : width_(width), height_(height), padding_(std::max(0, padding)), nextShelfY_(padding_) {}

std::optional<PixelPoint> ShelfPacker::Place(int width, int height) {
    if (!FitsEmpty(width, height)) {
        return std::nullopt;
    }
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.usedWidth + width + padding_ <= width_;
        if (fits && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        if (nextShelfY_ + height + padding_ > height_) {
            return std::nullopt;
        }
        best = &shelves_.emplace_back(Shelf{nextShelfY_, height, padding_});
        nextShelfY_ += height + padding_;
    }
    // usedWidth already includes the left padding: with padding 1, a first 10 x 8 rectangle lands
    // at (1, 1), leaving usedWidth 12 and nextShelfY_ 10.
    const PixelPoint corner{best->usedWidth, best->y};
    best->usedWidth += width + padding_;
    return corner;
}

void ShelfPacker::Reset() {
    shelves_.clear();
    nextShelfY_ = padding_;
}

} // namespace platform::sdl
