#include "platform/sdl/SoftwareRasterizer.hpp"

#include "tests/sdl/ImageProbe.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using engine::Vec2;
using testing::Rgba;

constexpr std::array<Vec2, 4> FullUv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};

std::array<Vec2, 4> Corners(float x, float y, float width, float height) {
    return {Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y + height}, Vec2{x, y + height}};
}

Picture Opaque(int width, int height, Rgba colour) {
    Picture image = BlankPicture(width, height);
    for (std::size_t at = 0; at < image.rgba.size(); at += 4) {
        std::copy(colour.begin(), colour.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return image;
}

int CountPixels(const Picture& image, Rgba colour) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += PixelAt(image, x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

// Half-transparent quads that share edges, drawn over black: a pixel blended twice would be
// brighter than one blended once, a pixel missed stays black.
TEST(SoftwareRasterizerTest, QuadsSharingAnEdgeCoverEachPixelExactlyOnce) {
    Picture target = Opaque(64, 64, {0, 0, 0, 255});
    const PixelRect all{0, 0, 64, 64};
    const Rgba half{255, 255, 255, 128};
    // Two quads side by side at a fractional edge, and a trapezoid (two triangles inside).
    RasterizeQuad(target, nullptr, Corners(4.3f, 4.3f, 20.4f, 20), FullUv, half, all);
    RasterizeQuad(target, nullptr, Corners(24.7f, 4.3f, 20, 20), FullUv, half, all);
    RasterizeQuad(target, nullptr, {Vec2{10, 30}, Vec2{40.5f, 30}, Vec2{50, 60}, Vec2{4, 60}}, FullUv, half, all);

    const Rgba once{128, 128, 128, 255};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Rgba pixel = PixelAt(target, x, y);
            ASSERT_TRUE((pixel == once || pixel == Rgba{0, 0, 0, 255})) << x << "," << y;
        }
    }
    // Centres in [4.3, 44.7) x [4.3, 24.3): 41 columns, 20 rows; the trapezoid's area in pixels.
    EXPECT_EQ(CountPixels(testing::Crop(target, {0, 0, 64, 28}), once), 41 * 20);
    EXPECT_NEAR(CountPixels(testing::Crop(target, {0, 28, 64, 36}), once), 30 * (30.5 + 46) / 2, 15);
}

TEST(SoftwareRasterizerTest, TexelsFollowTheUvsMirroredRotatedAndClampedToTheEdge) {
    const SoftwareTexture texture(Picture{.width = 2, .height = 1, .rgba = {255, 0, 0, 255, 0, 0, 255, 255}}); // red | blue
    Picture target = Opaque(40, 40, {0, 0, 0, 255});
    const PixelRect all{0, 0, 40, 40};

    std::array<Vec2, 4> mirrored = Corners(0, 0, 20, 10);
    std::swap(mirrored[0], mirrored[1]);
    std::swap(mirrored[2], mirrored[3]);
    RasterizeQuad(target, &texture, mirrored, FullUv, {255, 255, 255, 255}, all);
    EXPECT_EQ(PixelAt(target, 2, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(target, 17, 5), (Rgba{255, 0, 0, 255}));

    // A quarter turn: the texture's left half ends up on top.
    RasterizeQuad(target, &texture, {Vec2{30, 20}, Vec2{30, 40}, Vec2{20, 40}, Vec2{20, 20}}, FullUv,
                  {255, 255, 255, 255}, all);
    EXPECT_EQ(PixelAt(target, 25, 22), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(target, 25, 38), (Rgba{0, 0, 255, 255}));

    // uvs past the texture read its edge texels; the colour tints.
    RasterizeQuad(target, &texture, Corners(0, 20, 10, 10), {Vec2{-3, 0}, Vec2{-2, 0}, Vec2{-2, 1}, Vec2{-3, 1}},
                  {255, 255, 255, 255}, all);
    EXPECT_EQ(PixelAt(target, 5, 25), (Rgba{255, 0, 0, 255}));
    RasterizeQuad(target, &texture, Corners(10, 20, 10, 10), FullUv, {128, 255, 255, 255}, all);
    EXPECT_EQ(PixelAt(target, 12, 25), (Rgba{128, 0, 0, 255}));
}

TEST(SoftwareRasterizerTest, TheClipAndTheImageBoundWhatIsDrawn) {
    Picture target = Opaque(30, 30, {0, 0, 0, 255});
    RasterizeQuad(target, nullptr, Corners(-100, -100, 1000, 1000), FullUv, {0, 255, 0, 255}, {10, 5, 8, 100});
    EXPECT_EQ(CountPixels(target, {0, 255, 0, 255}), 8 * 25);
    EXPECT_EQ(PixelAt(target, 9, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(target, 10, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(target, 10, 4), (Rgba{0, 0, 0, 255}));

    // Nothing at all from quads that are lines, points, far away or not numbers.
    const Picture before = target;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PixelRect all{0, 0, 30, 30};
    RasterizeQuad(target, nullptr, Corners(5, 5, 0, 10), FullUv, {255, 0, 0, 255}, all);
    RasterizeQuad(target, nullptr, Corners(nan, 5, 10, 10), FullUv, {255, 0, 0, 255}, all);
    RasterizeQuad(target, nullptr, Corners(5, 5, 3e7f, 10), FullUv, {255, 0, 0, 255}, all);
    RasterizeQuad(target, nullptr, {Vec2{5, 5}, Vec2{15, 15}, Vec2{5, 5}, Vec2{15, 15}}, FullUv, {255, 0, 0, 255}, all);
    const SoftwareTexture empty{Picture{}};
    RasterizeQuad(target, &empty, Corners(0, 0, 30, 30), FullUv, {255, 0, 0, 255}, all);
    const SoftwareTexture lying(Picture{.width = 64, .height = 64, .rgba = std::vector<std::uint8_t>(16, 255)});
    RasterizeQuad(target, &lying, Corners(0, 0, 30, 30), FullUv, {255, 0, 0, 255}, all);
    EXPECT_EQ(target.rgba, before.rgba);
}

} // namespace
} // namespace platform::sdl
