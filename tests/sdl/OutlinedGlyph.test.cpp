#include "platform/sdl/OutlinedGlyph.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

Rgba8 At(const Picture& image, int x, int y) {
    const auto i = static_cast<std::size_t>((y * image.width + x) * 4);
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// A single inked pixel at the pen point: its outline copies sit at the four diagonal offsets,
// the fill on top where they overlap it, and nothing inks the pixels between.
TEST(OutlinedGlyphTest, TheOutlineCopiesSitAtTheDiagonalOffsetsUnderTheFill) {
    GlyphBitmap dot{.image = BlankPicture(1, 1), .left = 3, .top = -5};
    dot.image.rgba = {255, 255, 255, 255};
    const GlyphBitmap baked =
        BakeOutline(dot, {.dx = 2, .dy = 1, .outline = {0, 0, 255, 255}, .fill = {255, 0, 0, 255}});

    ASSERT_EQ(baked.image.width, 5);
    ASSERT_EQ(baked.image.height, 3);
    EXPECT_EQ(baked.left, 1);
    EXPECT_EQ(baked.top, -6);
    EXPECT_EQ(At(baked.image, 2, 1), (Rgba8{255, 0, 0, 255}));
    for (const auto& [x, y] : {std::pair{0, 0}, {4, 0}, {0, 2}, {4, 2}}) {
        EXPECT_EQ(At(baked.image, x, y), (Rgba8{0, 0, 255, 255})) << x << "," << y;
    }
    EXPECT_EQ(At(baked.image, 2, 0)[3], 0);
    EXPECT_EQ(At(baked.image, 1, 1)[3], 0);
}

// Half-covered ink over a half-transparent outline blends as the copies drawn one by one did;
// with no vertical offset the four copies pair up, two on each side.
TEST(OutlinedGlyphTest, PartialCoverageBlendsTheFillOverTheOutline) {
    GlyphBitmap bar{.image = BlankPicture(2, 1)};
    bar.image.rgba = {255, 255, 255, 255, 255, 255, 255, 128};
    const GlyphBitmap baked =
        BakeOutline(bar, {.dx = 1, .dy = 0, .outline = {0, 0, 0, 128}, .fill = {255, 255, 255, 255}});

    // Under the half-covered right pixel lie two copies of the full left pixel: 1 - 0.5^2.
    const Rgba8 right = At(baked.image, 2, 0);
    EXPECT_NEAR(right[3], 223, 1); // 0.5 + 0.75 * 0.5
    EXPECT_NEAR(right[0], 146, 1); // white at 0.5 over black, normalised by 0.875
    // Past the ink only the copies of the half-covered pixel: 1 - 0.75^2.
    EXPECT_NEAR(At(baked.image, 3, 0)[3], 112, 1);
}

} // namespace
} // namespace platform::sdl
