/*
 * Each test queues quads, text and clips in a DrawList, renders it into a 320 by 200 picture and
 * probes single pixels or the box around the ink. Expected colours follow from blending over an
 * opaque black background, with a few levels of tolerance for rounding. Text positions are
 * compared with the shared faces' own measurements, so drawing and measuring have to agree.
 */
#include "platform/sdl/OffscreenRenderer.hpp"

#include "tests/sdl/ImageProbe.hpp"
#include "tests/sdl/ReadPng.hpp"
#include "tests/sdl/SharedFaces.hpp"
#include "tests/sdl/TestQuads.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

namespace platform::sdl {
namespace {

using engine::Affine2;
using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::DrawText;
using engine::Vec2;
using testing::InkBox;
using testing::Near;
using testing::Rgba;
using testing::Box;
using testing::Stripes;
using testing::TextRun;
using testing::White;

class OffscreenRendererTest : public ::testing::Test {
protected:
    // A fresh renderer for each test, so no pixels or textures carry over. The textures go in
    // before any list names them, and the list is given the same size as the picture. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        renderer_ = std::make_unique<OffscreenRenderer>(320, 200, testing::SharedFaces());
        ASSERT_TRUE(testing::PutTestTextures(renderer_->Target()));
        list_.SetTargetSize(320, 200);
    }

    [[nodiscard]] Rgba At(int x, int y) const { return PixelAt(renderer_->Image(), x, y); }

    std::unique_ptr<OffscreenRenderer> renderer_;
    DrawList list_;
};

TEST_F(OffscreenRendererTest, QuadsLandWhereTheListPutsThemTintedAndBlended) {
    list_.AddQuad(Box({10, 10, 50, 30}, {1, 0, 0, 1}));
    // Covers x 40..80 and y 20..60, while the red quad covers x 10..60 and y 10..40. The probe at
    // (50, 25) lies in both and mixes to half red, half blue; (70, 50) lies in the blue one only.
    list_.AddQuad(Box({40, 20, 40, 40}, {0, 0, 1, 0.5f}, White)); // half over the red one
    list_.AddQuad(Box({100, 100, 30, 30}, {0, 1, 0, 0}));         // fully transparent
    renderer_->Render(list_);

    EXPECT_TRUE(Near(At(15, 15), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(50, 25), {128, 0, 128, 255})); // blue at half alpha over red
    EXPECT_TRUE(Near(At(70, 50), {0, 0, 128, 255}));   // over the black background
    EXPECT_TRUE(Near(At(9, 9), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(115, 115), {0, 0, 0, 255}));
}

// A frame whose first quad is an opaque floor over the whole picture skips the background;
// every other frame shows it wherever its floor lets the last frame through.
TEST_F(OffscreenRendererTest, OnlyAnOpaqueFloorOverEverythingStandsInForTheBackground) {
    constexpr engine::TextureId Holed = 3; // white, its top-left texel clear
    Picture holed = BlankPicture(2, 2);
    // Starts at byte 4, so the first texel's four bytes keep their blank value and the other three
    // texels become opaque white.
    std::fill(holed.rgba.begin() + 4, holed.rgba.end(), std::uint8_t{255});
    ASSERT_TRUE(renderer_->Target().PutTexture(Holed, holed));
    struct Case {
        const char* name;
        DrawQuad floor;
        Vec2 probe;
        Rgba expected;
    };
    // The first floor reaches past every edge and still has to count as covering. The one 319 wide
    // leaves only column 319 open, which is why its probe sits there. Stretched over the picture,
    // the clear texel spans 160 by 100 pixels, so (20, 20) falls well inside it.
    const Case cases[] = {
        {"opaque floor", Box({-2, -1, 324, 202}, {1, 1, 1, 1}, White), {20, 20}, {255, 255, 255, 255}},
        {"a clear texel", Box({0, 0, 320, 200}, {1, 1, 1, 1}, Holed), {20, 20}, {0, 0, 0, 255}},
        {"faded", Box({0, 0, 320, 200}, {1, 1, 1, 0.5f}, White), {20, 20}, {128, 128, 128, 255}},
        {"short of the edge", Box({0, 0, 319, 200}, {1, 1, 1, 1}, White), {319, 20}, {0, 0, 0, 255}},
        {"plain colour", Box({0, 0, 320, 200}, {0, 1, 0, 1}), {20, 20}, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full red frame goes first, so that a background wrongly skipped shows up as red.
        // Behind the half-transparent white floor, for instance, leftover red would give (255,
        // 128, 128) instead of an even grey of 128.
        DrawList last;
        last.AddQuad(Box({0, 0, 320, 200}, {1, 0, 0, 1}));
        renderer_->Render(last);
        DrawList list;
        list.AddQuad(c.floor);
        renderer_->Render(list);
        EXPECT_TRUE(Near(At(static_cast<int>(c.probe.x), static_cast<int>(c.probe.y)), c.expected));
    }
}

TEST_F(OffscreenRendererTest, AMirroredQuadShowsItsTextureTheOtherWayRound) {
    DrawQuad plain = Box({10, 10, 80, 40}, Color::White(), Stripes);
    DrawQuad mirrored = Box({110, 10, 80, 40}, Color::White(), Stripes);
    // Exchanging the corners within the top edge and within the bottom edge swaps left and right,
    // while the texture coordinates stay in their old order. That alone mirrors the picture; it
    // also reverses the winding, so quads of either winding have to be drawn.
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    DrawQuad tinted = Box({210, 10, 80, 40}, {1, 0, 0, 1}, Stripes);
    list_.AddQuad(plain);
    list_.AddQuad(mirrored);
    list_.AddQuad(tinted);
    renderer_->Render(list_);

    EXPECT_TRUE(Near(At(20, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(80, 30), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(120, 30), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(180, 30), {0, 0, 255, 255}));
    // The tint multiplies channel by channel: blue has no red to keep and turns black, while
    // yellow keeps its red and loses its green.
    EXPECT_TRUE(Near(At(220, 30), {0, 0, 0, 255}));   // blue tinted red
    EXPECT_TRUE(Near(At(280, 30), {255, 0, 0, 255})); // yellow tinted red
}

TEST_F(OffscreenRendererTest, ClipsNestAndAnEmptyClipHidesWhatItHolds) {
    // Leaves x 50..150 and y 50..100 open. Each push below has its own pop, and a pop brings back
    // the clip that was in force before it.
    list_.PushClip({50, 50, 100, 50});
    list_.AddQuad(Box({0, 0, 320, 200}, {0, 1, 0, 1}));
    list_.PushClip({0, 0, 60, 60}); // intersected: 50..60
    list_.AddQuad(Box({0, 0, 320, 200}, {1, 0, 0, 1}));
    list_.PopClip();
    // An empty clip must hide everything and not be taken for no clip at all. If it were, the
    // white quad would cover the green one at the probe (100, 75).
    list_.PushClip({200, 0, 0, 0});
    list_.AddQuad(Box({0, 0, 320, 200}, Color::White()));
    list_.AddText("ẩn", TextRun(40, Affine2::Translation(60, 90)));
    list_.PopClip();
    list_.PopClip();
    list_.AddQuad(Box({300, 180, 10, 10}, {0, 0, 1, 1}));
    renderer_->Render(list_);

    EXPECT_TRUE(Near(At(55, 55), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(100, 75), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(49, 75), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(151, 75), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(100, 101), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(305, 185), {0, 0, 255, 255})); // after the last pop nothing clips
}

TEST_F(OffscreenRendererTest, QuadsThatAreNotNumbersDrawNothingAndBreakNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    DrawQuad broken = Box({10, 10, 50, 50}, Color::White());
    broken.corners[2] = {nan, 3};
    list_.AddQuad(broken);
    list_.AddQuad(Box({inf, 0, 5, 5}, Color::White()));
    // The corners lie at plus and minus 3e9, beyond what a 32-bit int can hold. The quad would
    // cover the whole picture, yet the black probe at (30, 30) expects it to be dropped like the
    // others.
    list_.AddQuad(Box({-3e9f, -3e9f, 6e9f, 6e9f}, Color::White()));
    list_.AddText("nan", TextRun(nan, Affine2::Translation(20, 20)));
    list_.AddText("inf", TextRun(20, Affine2::Scale(inf, 1)));
    // A clip that is not a number lets nothing through, or the white quad would reach (30, 30).
    // The green quad after the pop shows that the renderer and its clips still work after all this
    // bad input.
    list_.PushClip({nan, 0, 100, 100});
    list_.AddQuad(Box({0, 0, 320, 200}, Color::White()));
    list_.PopClip();
    list_.AddQuad(Box({200, 100, 10, 10}, {0, 1, 0, 1}));
    renderer_->Render(list_);

    EXPECT_TRUE(Near(At(30, 30), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(205, 105), {0, 255, 0, 255}));
}

TEST_F(OffscreenRendererTest, TextIsDrawnWhereItsTransformPutsItAsWideAsMeasured) {
    const std::string text = "Việt Nam";
    const float size = 32;
    const engine::FontMetrics& metrics = testing::SharedFaces().Metrics();
    const float width = metrics.Measure(text, size, false);
    // The translation puts the pen at x 20 and the baseline at y 100. Ink may start or end a few
    // pixels off the measured width, since glyphs seldom fill their advance exactly, hence the
    // tolerances of 3 and 4.
    list_.AddText(text, TextRun(size, Affine2::Translation(20, 100)));
    renderer_->Render(list_);

    const auto box = InkBox(renderer_->Image());
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->left, 20, 3);
    EXPECT_NEAR(box->right, 20 + width, 4);
    EXPECT_GE(box->top, 100 - metrics.Ascent(size) - 1);
    // For size 32 this asks for ink at y 80.8 or higher, which catches text hung from its top edge
    // at y 100 instead of standing on its baseline.
    EXPECT_LE(box->top, 100 - 0.6f * size); // capitals reach well above the baseline
    EXPECT_GT(box->bottom, 100);            // the dot under ệ hangs below it
    EXPECT_LE(box->bottom, 100 + metrics.Descent(size) + 1);
}

TEST_F(OffscreenRendererTest, RotatedAndMirroredTextFollowsItsTransform) {
    const std::string text = "Tài Xỉu";
    const float width = testing::SharedFaces().Metrics().Measure(text, 24, false);

    // A quarter turn clockwise (y points down): the run reads downwards from (200, 20), its
    // baseline on x = 200 and the tops of its letters to the right.
    list_.AddText(text, TextRun(24, Affine2::Translation(200, 20) * Affine2::Rotation(90)));
    renderer_->Render(list_);
    auto box = InkBox(renderer_->Image());
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->top, 20, 3);
    EXPECT_NEAR(box->bottom, 20 + width, 4);
    // This text has no letter that hangs below the baseline, so nothing may appear left of x 200
    // except one column of softened edge.
    EXPECT_GE(box->left, 199);
    EXPECT_GT(box->Height(), 3 * box->Width());

    // Mirrored: the run reads leftwards from x = 300.
    list_.Clear();
    // The rightmost factor applies first: the run is flipped about its own pen point and then
    // moved to x 300. In the other order the translation would be mirrored too, and the text would
    // land left of the picture.
    list_.AddText(text, TextRun(24, Affine2::Translation(300, 100) * Affine2::Scale(-1, 1)));
    renderer_->Render(list_);
    box = InkBox(renderer_->Image());
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->right, 300, 3);
    EXPECT_NEAR(box->left, 300 - width, 4);
}

TEST_F(OffscreenRendererTest, TheOutlineSurroundsTheGlyphsInItsOwnColour) {
    DrawText run = testing::TextRun(60, Affine2::Translation(100, 150));
    run.color = {1, 0, 0, 1};
    run.outlineColor = {0, 0, 1, 1};
    run.outlineDistance = {3, 3};
    list_.AddText("Ô", run);
    renderer_->Render(list_);
    const Picture& image = renderer_->Image();
    const auto all = InkBox(image);
    ASSERT_TRUE(all.has_value());

    // Only nearly pure colours are counted, so softened edge pixels where red, blue and black mix
    // fall in neither count.
    int red = 0;
    int blue = 0;
    for (int y = all->top; y < all->bottom; ++y) {
        for (int x = all->left; x < all->right; ++x) {
            red += Near(PixelAt(image, x, y), {255, 0, 0, 255}, 10) ? 1 : 0;
            blue += Near(PixelAt(image, x, y), {0, 0, 255, 255}, 10) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(blue, 100);
    // Along the middle row the outermost ink is outline on both sides.
    const int middle = (all->top + all->bottom) / 2;
    // Walks in from the left to the first pixel that is not background. That pixel may be a
    // softened edge, so the check below asks only for strong blue, not for the exact outline
    // colour.
    int first = all->left;
    while (first < all->right && Near(PixelAt(image, first, middle), {0, 0, 0, 255}, 8)) {
        ++first;
    }
    EXPECT_GT(PixelAt(image, first, middle)[2], 128);
}

TEST_F(OffscreenRendererTest, TheScreenshotIsAPngOfWhatWasDrawn) {
    list_.AddQuad(Box({0, 0, 160, 200}, {1, 0.5f, 0, 1}));
    list_.AddText("Chúc mừng", TextRun(28, Affine2::Translation(170, 100)));
    renderer_->Render(list_);
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() / ("shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_EQ(renderer_->SavePng(path), std::nullopt);

    const Picture file = testing::ReadPng(path);
    // Removed before the comparisons, so a failed assertion does not leave the file behind.
    std::filesystem::remove(path);
    const Picture& drawn = renderer_->Image();
    ASSERT_EQ(file.width, drawn.width);
    ASSERT_EQ(file.height, drawn.height);
    // Compared as a plain bool, because EXPECT_EQ would try to print the contents of two
    // 256,000-byte buffers on a mismatch.
    EXPECT_TRUE(file.rgba == drawn.rgba) << "the file differs from what was drawn";
    EXPECT_TRUE(Near(PixelAt(drawn, 80, 100), {255, 128, 0, 255}));

    // A value in the result is an error message; success is an empty optional. A missing folder
    // has to be reported, not ignored.
    EXPECT_TRUE(renderer_->SavePng("/nonexistent-folder/shot.png").has_value());
}

} // namespace
} // namespace platform::sdl
