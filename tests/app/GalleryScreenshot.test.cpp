// The widget gallery drawn without a window, as `roziz --screenshot` draws it: the picture
// shows each widget where the layout put it, and a label's ink where its text was measured.
#include "app/roziz/Client.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/Screenshot.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/ui/RecordingAudio.hpp"
#include "tests/app/ClientFixture.hpp"
#include "tests/sdl/ImageProbe.hpp"
#include "tests/sdl/ReadPng.hpp"

#include <gtest/gtest.h>

namespace roziz {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using Rgba = sdl::Rgba8;
using sdl::testing::Near;
using sdl::testing::ReadPng;

class GalleryScreenshotTest : public ::testing::Test {
protected:
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;

    GalleryScreenshotTest()
        : folder_(testing::TestFolder("gallery-screenshot")),
          backend_(Width, Height, testing::Faces().Metrics()),
          audio_(backend_.clock()),
          renderer_(Width, Height, testing::Faces()),
          client_(backend_, audio_, nullptr, testing::Assets, testing::TestConfig(folder_ / "data")) {
        fs::create_directories(folder_);
        atlas_ = sdl::BuildSpriteAtlas(testing::Assets / "sprites", sdl::RasterScales::ForViewWidth(Width), 1,
                                       client_.engine().sprites());
        EXPECT_TRUE(atlas_.errors.empty());
        EXPECT_TRUE(sdl::UploadPages(atlas_, renderer_.Target()));
        start_ = client_.Start();
    }
    ~GalleryScreenshotTest() override { fs::remove_all(folder_); }

    // The sprite's pixel at (u, v) of its picture, 0..1, as the atlas holds it.
    Rgba SpritePixel(const char* name, float u, float v) {
        const engine::Sprite* sprite = client_.engine().sprites().Find(name);
        if (sprite == nullptr) {
            ADD_FAILURE() << "no sprite " << name;
            return {};
        }
        const sdl::Picture& page = atlas_.pages.at(sprite->texture - atlas_.firstTexture);
        return sdl::PixelAt(page,
                            static_cast<int>((sprite->uv.x + sprite->uv.width * u) * static_cast<float>(page.width)),
                            static_cast<int>((sprite->uv.y + sprite->uv.height * v) * static_cast<float>(page.height)));
    }

    // How many of the sprite's opaque points over the part [u0, u1] x [0, 1] of the widget's
    // box show the sprite's colour in the shot, of how many were looked at.
    std::pair<int, int> SpriteShows(const sdl::Picture& shot, std::string_view path, const char* sprite, float u0 = 0,
                                    float u1 = 1) {
        const engine::Rect box = testing::ScreenBox(client_, path);
        int matching = 0;
        int opaque = 0;
        for (int i = 0; i < 12; ++i) {
            for (int j = 0; j < 12; ++j) {
                const float u = u0 + (u1 - u0) * (static_cast<float>(i) + 0.5f) / 12.0f;
                const float v = (static_cast<float>(j) + 0.5f) / 12.0f;
                const Rgba expected = SpritePixel(sprite, u, v);
                if (expected[3] != 255) {
                    continue;
                }
                ++opaque;
                const int x = static_cast<int>(box.x + box.width * u);
                const int y = static_cast<int>(box.y + box.height * v);
                matching += Near(sdl::PixelAt(shot, x, y), expected, 16) ? 1 : 0;
            }
        }
        return {matching, opaque};
    }

    fs::path folder_;
    engine::HeadlessBackend backend_;
    ui::RecordingAudio audio_;
    sdl::OffscreenRenderer renderer_;
    Client client_;
    sdl::SpriteAtlas atlas_;
    engine::AsyncHandle<engine::Nothing> start_;
};

TEST_F(GalleryScreenshotTest, WidgetsAndTextAreDrawnWhereTheLayoutPutThem) {
    const fs::path file = folder_ / "gallery.png";
    ASSERT_EQ(sdl::TakeScreenshot(client_.engine(), backend_, renderer_, 1.0, file), std::nullopt);
    ASSERT_TRUE(start_->IsDone() && !start_->Failed()) << start_->Error();
    const sdl::Picture shot = ReadPng(file);
    ASSERT_EQ(shot.width, Width);
    ASSERT_EQ(shot.height, Height);

    // Placed by the file (the button, left of its label), by the grid layout (the icons) and
    // by the toggle's state (its checkmark shown: the sound is on).
    const struct {
        const char* path;
        const char* sprite;
        float u0;
        float u1;
    } widgets[] = {
        {"Canvas/ColumnA/btnPrimary", "btn_primary", 0.0f, 0.15f},
        {"Canvas/ColumnC/grid/icon_gift", "icon_gift", 0.0f, 1.0f},
        {"Canvas/ColumnC/grid/medal_1", "medal_1", 0.0f, 1.0f},
        {"Canvas/ColumnB/sound/Checkmark", "toggle_on", 0.0f, 1.0f},
    };
    for (const auto& widget : widgets) {
        SCOPED_TRACE(widget.path);
        const auto [matching, opaque] = SpriteShows(shot, widget.path, widget.sprite, widget.u0, widget.u1);
        EXPECT_GE(opaque, 10);
        EXPECT_GE(matching, opaque * 9 / 10);
    }

    // The title's ink: what changes around its box when the title is hidden (the spinner and
    // the bubbles move elsewhere). It is centred in the box and as wide as the face measured it
    // (plus its outline of 2 pixels on each side).
    const engine::Rect box = testing::ScreenBox(client_, "Canvas/Title");
    engine::GameObject& title = *client_.engine().scenes().Find("Canvas/Title");
    title.SetActive(false);
    backend_.Step(client_.engine(), 1, 1.0 / 60.0);
    renderer_.Render(*backend_.lastFrame());
    const sdl::Picture& untitled = renderer_.Image();
    constexpr float Around = 40;
    const int x0 = std::max(0, static_cast<int>(box.x - Around));
    const int x1 = std::min(Width, static_cast<int>(box.x + box.width + Around));
    const int y0 = std::max(0, static_cast<int>(box.y - Around));
    const int y1 = std::min(Height, static_cast<int>(box.y + box.height + Around));
    int left = x1, right = x0, top = y1, bottom = y0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!Near(sdl::PixelAt(shot, x, y), sdl::PixelAt(untitled, x, y), 8)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    const float measured = client_.engine().fonts().Measure("Thư viện giao diện", 52, true);
    ASSERT_LT(left, right);
    EXPECT_NEAR(static_cast<float>(left + right) / 2, box.x + box.width / 2, 4.0f);
    EXPECT_NEAR(static_cast<float>(right - left), measured + 4, 8.0f);
    EXPECT_GE(static_cast<float>(top), box.y);
    EXPECT_LE(static_cast<float>(bottom), box.y + box.height);
}

} // namespace
} // namespace roziz
