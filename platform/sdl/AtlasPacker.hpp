#pragma once

#include "platform/sdl/ShelfPacker.hpp"

#include <optional>
#include <span>
#include <vector>

namespace platform::sdl {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct AtlasOptions {
    int pageWidth = 2048;
    int pageHeight = 2048;
    int padding = 2;
};

struct AtlasSlot {
    int page = 0;
    PixelPoint corner;
};

struct AtlasLayout {
    // In the order of the sizes given; nullopt for a rectangle larger than an empty page.
    std::vector<std::optional<AtlasSlot>> slots;
    int pageCount = 0;
};

// Packs rectangles onto as few pages as the shelf packer manages, tallest first, opening a
// page when none of the open ones has room. The same sizes always give the same layout.
[[nodiscard]] AtlasLayout PackAtlas(std::span<const PixelSize> sizes, const AtlasOptions& options);

} // namespace platform::sdl
