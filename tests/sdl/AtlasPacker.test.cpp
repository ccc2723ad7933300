#include "platform/sdl/AtlasPacker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace platform::sdl {
namespace {

std::vector<PixelSize> MixedSizes(std::size_t count, int largest) {
    std::vector<PixelSize> sizes;
    std::uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(largest)) + 1;
    };
    for (std::size_t i = 0; i < count; ++i) {
        sizes.push_back({next(), next()});
    }
    return sizes;
}

// Pixels between two rectangles along the axis where they are apart (negative: overlap).
int Gap(AtlasSlot p, PixelSize ps, AtlasSlot q, PixelSize qs) {
    const int apartX = std::max(q.corner.x - (p.corner.x + ps.width), p.corner.x - (q.corner.x + qs.width));
    const int apartY = std::max(q.corner.y - (p.corner.y + ps.height), p.corner.y - (q.corner.y + qs.height));
    return std::max(apartX, apartY);
}

TEST(AtlasPackerTest, EveryRectangleGetsAPlaceInsideItsPageAndKeepsThePaddingFromEveryOther) {
    const AtlasOptions options{.pageWidth = 1024, .pageHeight = 512, .padding = 3};
    const std::vector<PixelSize> sizes = MixedSizes(400, 200);
    const AtlasLayout layout = PackAtlas(sizes, options);

    ASSERT_EQ(layout.slots.size(), sizes.size());
    EXPECT_GT(layout.pageCount, 1);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(layout.slots[i].has_value());
        const AtlasSlot slot = *layout.slots[i];
        EXPECT_LT(slot.page, layout.pageCount);
        EXPECT_GE(slot.corner.x, options.padding);
        EXPECT_GE(slot.corner.y, options.padding);
        EXPECT_LE(slot.corner.x + sizes[i].width, options.pageWidth - options.padding);
        EXPECT_LE(slot.corner.y + sizes[i].height, options.pageHeight - options.padding);
        for (std::size_t j = 0; j < i; ++j) {
            if (layout.slots[j]->page == slot.page) {
                ASSERT_GE(Gap(slot, sizes[i], *layout.slots[j], sizes[j]), options.padding) << "with " << j;
            }
        }
    }
}

TEST(AtlasPackerTest, FillsPagesWellAndTheSameSizesAlwaysGiveTheSameLayout) {
    const AtlasOptions options{.pageWidth = 2048, .pageHeight = 2048, .padding = 2};
    const std::vector<PixelSize> sizes = MixedSizes(300, 160);
    const AtlasLayout first = PackAtlas(sizes, options);
    const AtlasLayout second = PackAtlas(sizes, options);

    double area = 0;
    for (const PixelSize size : sizes) {
        area += static_cast<double>(size.width + options.padding) * (size.height + options.padding);
    }
    // About 2.1 pages of pixels: a packer that wastes a third of the space needs a fourth page.
    EXPECT_LE(first.pageCount, 3) << area / (2048.0 * 2048.0) << " pages of pixels";
    ASSERT_EQ(first.pageCount, second.pageCount);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.slots[i]->page, second.slots[i]->page);
        EXPECT_EQ(first.slots[i]->corner, second.slots[i]->corner);
    }
}

TEST(AtlasPackerTest, WhatNoPageCanHoldIsLeftOutAndTheRestIsPacked) {
    const AtlasOptions options{.pageWidth = 256, .pageHeight = 256, .padding = 2};
    const std::vector<PixelSize> sizes{{10, 10}, {253, 10}, {252, 252}, {0, 5}, {-3, 4}, {300, 1}, {20, 20}};
    const AtlasLayout layout = PackAtlas(sizes, options);
    EXPECT_TRUE(layout.slots[0].has_value());
    EXPECT_FALSE(layout.slots[1].has_value()); // 253 + 2 * 2 > 256
    EXPECT_TRUE(layout.slots[2].has_value());
    EXPECT_FALSE(layout.slots[3].has_value());
    EXPECT_FALSE(layout.slots[4].has_value());
    EXPECT_FALSE(layout.slots[5].has_value());
    EXPECT_TRUE(layout.slots[6].has_value());
    EXPECT_EQ(layout.pageCount, 2);
    EXPECT_EQ(PackAtlas({}, options).pageCount, 0);
}

} // namespace
} // namespace platform::sdl
