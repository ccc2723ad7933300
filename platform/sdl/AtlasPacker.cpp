#include "platform/sdl/AtlasPacker.hpp"

#include <algorithm>
#include <numeric>

namespace platform::sdl {

AtlasLayout PackAtlas(std::span<const PixelSize> sizes, const AtlasOptions& options) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) {
        return sizes[p].height != sizes[q].height ? sizes[p].height > sizes[q].height : sizes[p].width > sizes[q].width;
    });

    AtlasLayout layout;
    layout.slots.resize(sizes.size());
    const ShelfPacker emptyPage(options.pageWidth, options.pageHeight, options.padding);
    std::vector<ShelfPacker> pages;
    for (const std::size_t index : order) {
        const PixelSize size = sizes[index];
        if (!emptyPage.FitsEmpty(size.width, size.height)) {
            continue;
        }
        std::optional<AtlasSlot> slot;
        for (std::size_t page = 0; page < pages.size() && !slot; ++page) {
            if (const auto corner = pages[page].Place(size.width, size.height)) {
                slot = AtlasSlot{static_cast<int>(page), *corner};
            }
        }
        if (!slot) {
            pages.emplace_back(options.pageWidth, options.pageHeight, options.padding);
            slot = AtlasSlot{static_cast<int>(pages.size() - 1), *pages.back().Place(size.width, size.height)};
        }
        layout.slots[index] = slot;
    }
    layout.pageCount = static_cast<int>(pages.size());
    return layout;
}

} // namespace platform::sdl
