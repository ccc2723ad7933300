/*
 * Draws lists through DrawListRenderer and SdlDrawTarget onto a surface in memory, then checks the
 * call counts, the blend mode and the pixels. The fixture stacks surface, renderer, target and
 * drawer, each built on the one before. Render clears, draws and flushes; Image then copies the
 * surface out, so it shows the last list rendered. The comparison test draws the same list with
 * OffscreenRenderer and samples both pictures.
 */
#include "platform/sdl/SdlDrawTarget.hpp"

#include "platform/sdl/DrawListRenderer.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "tests/sdl/ImageProbe.hpp"
#include "tests/sdl/SharedFaces.hpp"
#include "tests/sdl/TestQuads.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>

namespace platform::sdl {
namespace {

using engine::Affine2;
using engine::Color;
using engine::DrawQuad;
using testing::Box;
using testing::Near;
using testing::Stripes;
using testing::White;

// SDL's own software renderer on a surface: the SDL path without a window.
class SdlDrawTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // RGBA32 means the bytes R, G, B, A in memory on either byte order, which lets Image copy
        // rows into a Picture unconverted.
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface_);
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        target_ = std::make_unique<SdlDrawTarget>(renderer_.get());
        drawer_ = std::make_unique<DrawListRenderer>(*target_, testing::SharedFaces());
        ASSERT_TRUE(testing::PutTestTextures(*target_));
    }
    void TearDown() override {
        // Reverse order of creation, since each object works on the one below it; the surface
        // outlives the renderer that draws on it and goes with the fixture.
        drawer_.reset();
        target_.reset();
        renderer_.reset();
    }

    RenderStats Render(const engine::DrawList& list) {
        // An opaque black start keeps an earlier list from showing through half-transparent quads.
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        const RenderStats stats = drawer_->Render(list);
        // SDL queues its drawing; without the flush the surface could still lack the list when
        // Image reads it.
        SDL_RenderFlush(renderer_.get());
        return stats;
    }

    [[nodiscard]] Picture Image() const {
        Picture image = BlankPicture(surface_->w, surface_->h);
        // Copied row by row because a surface's pitch may be larger than its width times four,
        // while the picture's rows are packed.
        for (int row = 0; row < surface_->h; ++row) {
            std::memcpy(image.rgba.data() + row * surface_->w * 4,
                        static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch,
                        static_cast<std::size_t>(surface_->w) * 4u);
        }
        return image;
    }

    SurfacePointer surface_;
    RendererPointer renderer_;
    std::unique_ptr<SdlDrawTarget> target_;
    std::unique_ptr<DrawListRenderer> drawer_;
};

TEST_F(SdlDrawTargetTest, QuadsOfOneTextureGoInOneCallAndEachChangeStartsAnother) {
    engine::DrawList list;
    for (int i = 0; i < 100; ++i) {
        list.AddQuad(
            Box({static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 16, 12, 12}, Color::White(), Stripes));
    }
    EXPECT_EQ(Render(list).drawCalls, 1);

    list.Clear();
    for (int i = 0; i < 10; ++i) {
        list.AddQuad(Box({0, 0, 4, 4}, Color::White(), i % 2 == 0 ? Stripes : White));
    }
    list.AddQuad(Box({0, 0, 4, 4}, Color::White(), 77)); // no such texture: skipped
    list.PushClip({0, 0, 10, 10});
    list.AddQuad(Box({0, 0, 4, 4}, Color::White(), White));
    list.AddText("ab", testing::TextRun(12, Affine2::Translation(0, 10))); // the glyph page: one more
    list.PopClip();
    const RenderStats stats = Render(list);
    // Ten alternating quads make ten calls, the clipped quad an eleventh although its texture is
    // again White, and the text a twelfth. Quads: 10 + 1 + 2 glyphs = 13; the skipped one counts
    // in neither.
    EXPECT_EQ(stats.drawCalls, 12);
    EXPECT_EQ(stats.quads, 13);
}

// Accelerated renderers draw geometry without a texture with the renderer's draw blending,
// which starts opaque: a backdrop would black out what lies under it in the window (SDL's
// software renderer, used here, blends such quads anyway, so the mode is what can be seen).
TEST_F(SdlDrawTargetTest, PlainQuadsBlendInEveryRenderer) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    ASSERT_EQ(SDL_GetRenderDrawBlendMode(renderer_.get(), &mode), 0);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

// The window draws with SDL; screenshots with the software rasterizer. The same list must
// look the same in both, up to edge pixels and filtering.
TEST_F(SdlDrawTargetTest, SdlAndTheSoftwareRasterizerDrawTheSameListAlike) {
    engine::DrawList list;
    list.AddQuad(Box({10, 10, 100, 60}, {0.2f, 0.6f, 1.0f, 1}));
    DrawQuad mirrored = Box({130, 10, 80, 40}, Color::White(), Stripes);
    // Swapping the corners in pairs while the uvs stay put flips the picture left to right and
    // also reverses the winding.
    std::swap(mirrored.corners[0], mirrored.corners[1]);
    std::swap(mirrored.corners[2], mirrored.corners[3]);
    list.AddQuad(mirrored);
    list.AddQuad(Box({60, 40, 100, 60}, {1, 0, 0, 0.5f}, White));
    // A backdrop: no texture, half transparent.
    list.AddQuad(Box({240, 20, 60, 40}, {0, 0, 1, 0.5f}));
    // Of the green box, x 200 to 300, only 220 to 270 shows: the sample at x 230 is green, those
    // at 210 and 280 fall to either side of the clip.
    list.PushClip({220, 0, 50, 200});
    list.AddQuad(Box({200, 100, 100, 80}, {0, 1, 0, 1}));
    list.PopClip();
    list.AddText("Tài Xỉu", testing::TextRun(30, Affine2::Translation(20, 170)));
    Render(list);
    const Picture viaSdl = Image();

    OffscreenRenderer offscreen(320, 200, testing::SharedFaces());
    ASSERT_TRUE(testing::PutTestTextures(offscreen.Target()));
    offscreen.Render(list);
    const Picture& viaSoftware = offscreen.Image();

    // Points away from edges, where the two renderers may differ. (100,60) is red blended over the
    // blue box, (150,90) red over the background, (300,10) bare background.
    for (const auto& [x, y] : {std::pair{20, 20},
                               {140, 30},
                               {200, 30},
                               {100, 60},
                               {150, 90},
                               {230, 150},
                               {210, 150},
                               {280, 150},
                               {300, 10},
                               {270, 40}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_TRUE(Near(PixelAt(viaSdl, x, y), PixelAt(viaSoftware, x, y), 2));
    }
    // Glyph edges are filtered differently, so text is compared by the extent of its ink, within a
    // pixel. No quad reaches into this area.
    const PixelRect textArea{0, 120, 200, 80};
    const auto sdlBox = testing::InkBox(testing::Crop(viaSdl, textArea));
    const auto softwareBox = testing::InkBox(testing::Crop(viaSoftware, textArea));
    ASSERT_TRUE(sdlBox && softwareBox);
    EXPECT_NEAR(sdlBox->left, softwareBox->left, 1);
    EXPECT_NEAR(sdlBox->right, softwareBox->right, 1);
    EXPECT_NEAR(sdlBox->top, softwareBox->top, 1);
    EXPECT_NEAR(sdlBox->bottom, softwareBox->bottom, 1);
}

} // namespace
} // namespace platform::sdl
