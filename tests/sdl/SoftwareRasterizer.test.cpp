#include "platform/sdl/SoftwareRasterizer.hpp"

#include "tests/sdl/ImageProbe.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// Every channel value at every alpha, as the word the texture stores and as a texel of an
// uploaded picture: c * a / 255 rounded, alpha kept.
TEST(SoftwareTextureTest, PremultipliesEveryChannelAtEveryAlphaRounded) {
    Picture row = BlankPicture(256, 1);
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            const Rgba8 straight{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(255 - c),
                                 static_cast<std::uint8_t>(c ^ 0x5A), static_cast<std::uint8_t>(a)};
            std::copy(straight.begin(), straight.end(), row.rgba.begin() + static_cast<std::ptrdiff_t>(c) * 4);
            const std::uint32_t word = PremultipliedWord(straight);
            for (int channel = 0; channel < 3; ++channel) {
                const auto expected = static_cast<std::uint32_t>(std::lround(straight[channel] * a / 255.0));
                ASSERT_EQ((word >> (8 * channel)) & 0xFFu, expected) << "c " << c << " a " << a << " ch " << channel;
            }
            ASSERT_EQ(word >> 24, static_cast<std::uint32_t>(a));
        }
        const SoftwareTexture texture(row);
        for (int c = 0; c < 256; ++c) {
            const std::size_t at = static_cast<std::size_t>(c) * 4;
            ASSERT_EQ(texture.Row(0)[c],
                      PremultipliedWord({row.rgba[at], row.rgba[at + 1], row.rgba[at + 2], row.rgba[at + 3]}));
        }
    }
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
    const SoftwareTexture texture(
        Picture{.width = 2, .height = 1, .rgba = {255, 0, 0, 255, 0, 0, 255, 255}}); // red | blue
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

// What SDL's renderer would draw at one pixel: the straight texel nearest the pixel centre's
// uv (clamped to the edge), times the colour, over the pixel with SDL's blend mode. Where the
// uv lies within a hair of a texel edge either neighbour will do.
class ReferenceQuad {
public:
    ReferenceQuad(const Picture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                  Rgba color)
        : texture_(texture), corners_(corners), uvs_(uvs), color_(color) {}

    // Where the pixel centre lies in the quad: 0..1 along the top edge and down the left one.
    [[nodiscard]] Vec2 Place(int x, int y) const {
        const Vec2 e1 = corners_[1] - corners_[0];
        const Vec2 e2 = corners_[3] - corners_[0];
        const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - corners_[0];
        const float det = e1.x * e2.y - e1.y * e2.x;
        return {(p.x * e2.y - p.y * e2.x) / det, (e1.x * p.y - e1.y * p.x) / det};
    }
    // Whether the pixel lies at least `margin` pixels inside (or, negative, outside) the quad.
    [[nodiscard]] bool Inside(int x, int y, float margin) const {
        const Vec2 at = Place(x, y);
        const float mx = margin / Length(corners_[1] - corners_[0]);
        const float my = margin / Length(corners_[3] - corners_[0]);
        return at.x > mx && at.x < 1 - mx && at.y > my && at.y < 1 - my;
    }
    [[nodiscard]] bool Matches(int x, int y, Rgba below, Rgba drawn, int tolerance) const {
        const Vec2 at = Place(x, y);
        const Vec2 uv = uvs_[0] + (uvs_[1] - uvs_[0]) * at.x + (uvs_[3] - uvs_[0]) * at.y;
        const float u = uv.x * static_cast<float>(texture_.width);
        const float v = uv.y * static_cast<float>(texture_.height);
        for (const float du : {-0.01f, 0.01f}) {
            for (const float dv : {-0.01f, 0.01f}) {
                const int tu = std::clamp(static_cast<int>(std::floor(u + du)), 0, texture_.width - 1);
                const int tv = std::clamp(static_cast<int>(std::floor(v + dv)), 0, texture_.height - 1);
                if (testing::Near(Blend(PixelAt(texture_, tu, tv), below), drawn, tolerance)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    static float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    [[nodiscard]] Rgba Blend(Rgba texel, Rgba below) const {
        const auto times = [](int p, int q) { return (p * q + 127) / 255; };
        Rgba src;
        for (std::size_t i = 0; i < 4; ++i) {
            src[i] = static_cast<std::uint8_t>(times(texel[i], color_[i]));
        }
        const int a = src[3];
        Rgba out;
        for (std::size_t i = 0; i < 3; ++i) {
            out[i] = static_cast<std::uint8_t>(times(src[i], a) + times(below[i], 255 - a));
        }
        out[3] = static_cast<std::uint8_t>(a + times(below[3], 255 - a));
        return out;
    }

    const Picture& texture_;
    std::array<Vec2, 4> corners_;
    std::array<Vec2, 4> uvs_;
    Rgba color_;
};

// A texture whose neighbouring texels all differ, with clear, opaque and half-clear ones.
Picture Checkered(int width, int height) {
    Picture image = BlankPicture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>((y * width + x) * 4);
            image.rgba[at] = static_cast<std::uint8_t>(x * 37 + y * 11);
            image.rgba[at + 1] = static_cast<std::uint8_t>(y * 53 + x * 7);
            image.rgba[at + 2] = static_cast<std::uint8_t>((x ^ y) * 29);
            const int kind = (x + 2 * y) % 5;
            image.rgba[at + 3] = static_cast<std::uint8_t>(kind == 0 ? 0 : kind < 3 ? 255 : 60 * kind);
        }
    }
    return image;
}

// The same with only a block of it kept, clear around: an atlas sprite's margins, which turned
// and upright quads skip.
Picture WithClearMargins(Picture image, int left, int top, int right, int bottom) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (x < left || x >= right || y < top || y >= bottom) {
                const auto at = static_cast<std::ptrdiff_t>((y * image.width + x) * 4);
                std::fill_n(image.rgba.begin() + at, 4, 0);
            }
        }
    }
    return image;
}

Picture Backdrop(int width, int height) {
    Picture image = BlankPicture(width, height);
    for (std::size_t at = 0; at < image.rgba.size(); at += 4) {
        image.rgba[at] = static_cast<std::uint8_t>(at * 3);
        image.rgba[at + 1] = static_cast<std::uint8_t>(200 - at % 97);
        image.rgba[at + 2] = static_cast<std::uint8_t>(at / 4 % 256);
        image.rgba[at + 3] = 255;
    }
    return image;
}

std::array<Vec2, 4> Placed(float x, float y, float width, float height, float degrees, bool mirrorX, bool mirrorY) {
    const engine::Affine2 place = engine::Affine2::Translation(x, y) * engine::Affine2::Rotation(degrees) *
                                  engine::Affine2::Scale(mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f);
    const float hw = width / 2;
    const float hh = height / 2;
    return {place.Apply({-hw, -hh}), place.Apply({hw, -hh}), place.Apply({hw, hh}), place.Apply({-hw, hh})};
}

// Every way a quad reaches the pixels (one texel per pixel along a row, upright rows at any
// scale, turned quads, tints and fades, uvs past the edge, widths that are no multiple of the
// four pixels composed at once) gives what SDL would draw, and nothing outside the quad; a
// sprite with clear margins (inked up to one texel from its window's edge, or well inside it)
// as well.
TEST(SoftwareRasterizerTest, EveryPathDrawsWhatSdlWould) {
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> uvs;
        Rgba color;
    };
    constexpr int TextureSide = 24;
    for (const Picture& texture :
         {Checkered(TextureSide, TextureSide), WithClearMargins(Checkered(TextureSide, TextureSide), 6, 5, 17, 11),
          WithClearMargins(Checkered(TextureSide, TextureSide), 9, 6, 11, 8)}) {
        const SoftwareTexture premultiplied(texture);
        // A 13 x 9 texel window of the texture, as an atlas sprite is.
        const float t = 1.0f / TextureSide;
        const std::array<Vec2, 4> window{Vec2{5 * t, 3 * t}, Vec2{18 * t, 3 * t}, Vec2{18 * t, 12 * t},
                                         Vec2{5 * t, 12 * t}};
        const Rgba white{255, 255, 255, 255};
        const Case cases[] = {
            {"native size", Corners(7, 5, 13, 9), window, white},
            {"native size, between pixels", Corners(7.37f, 5.61f, 13, 9), window, white},
            {"native size, tinted and faded", Corners(8, 6, 13, 9), window, {200, 120, 255, 160}},
            {"sheared (italic)", {Vec2{8.2f, 5}, Vec2{21.2f, 5}, Vec2{25.7f, 14}, Vec2{12.7f, 14}}, window, white},
            {"mirrored", Placed(20, 20, 13, 9, 0, true, false), window, white},
            {"upside down", Placed(20, 20, 13, 9, 0, false, true), window, white},
            {"enlarged", Corners(3, 4, 13 * 2.3f, 9 * 2.3f), window, white},
            {"shrunk", Corners(9, 9, 13 * 0.6f, 9 * 0.6f), window, white},
            {"a quarter turn", Placed(22, 21, 27, 19, 90, false, false), window, white},
            {"turned", Placed(24, 23, 27, 19, 31, false, false), window, {255, 255, 255, 200}},
            {"turned and mirrored", Placed(24, 23, 27, 19, 203, true, false), window, {90, 255, 160, 255}},
            {"past the texture's edge",
             Corners(4, 4, 30, 30),
             {Vec2{-0.4f, -0.3f}, Vec2{1.3f, -0.3f}, Vec2{1.3f, 1.2f}, Vec2{-0.4f, 1.2f}},
             white},
            {"turned past the edge",
             Placed(24, 24, 30, 30, 17, false, false),
             {Vec2{-0.4f, -0.3f}, Vec2{1.3f, -0.3f}, Vec2{1.3f, 1.2f}, Vec2{-0.4f, 1.2f}},
             white},
        };
        for (const Case& c : cases) {
            for (const float width : {0.0f, 1.0f, 2.0f, 3.0f}) { // stretched by 0 to 3 pixels: every tail length
                SCOPED_TRACE(std::string(c.name) + " + " + std::to_string(static_cast<int>(width)));
                std::array<Vec2, 4> corners = c.corners;
                const Vec2 across = corners[1] - corners[0];
                const float stretch = width / std::sqrt(across.x * across.x + across.y * across.y);
                corners[1] = corners[1] + across * stretch;
                corners[2] = corners[2] + across * stretch;
                const Picture before = Backdrop(48, 48);
                Picture target = before;
                RasterizeQuad(target, &premultiplied, corners, c.uvs, c.color, {0, 0, 48, 48});
                const ReferenceQuad reference(texture, corners, c.uvs, c.color);
                int wrong = 0;
                for (int y = 0; y < 48; ++y) {
                    for (int x = 0; x < 48; ++x) {
                        const Rgba below = PixelAt(before, x, y);
                        const Rgba drawn = PixelAt(target, x, y);
                        if (reference.Inside(x, y, 0.75f)) {
                            wrong += reference.Matches(x, y, below, drawn, 2) ? 0 : 1;
                        } else if (!reference.Inside(x, y, -0.75f)) {
                            wrong += drawn == below ? 0 : 1;
                        }
                    }
                }
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

} // namespace
} // namespace platform::sdl
