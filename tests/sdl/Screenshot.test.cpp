/*
 * Takes pictures of a small running scene and checks the PNG that comes out. The engine runs on a
 * headless backend whose clock decides how far the scene has moved, so positions in the picture
 * follow from the requested seconds. The refusals are tested as well: each returns a message, and
 * a rejected request leaves no file.
 */
#include "platform/sdl/Screenshot.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/GameObject.hpp"
#include "tests/sdl/ImageProbe.hpp"
#include "tests/sdl/ReadPng.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <gtest/gtest.h>

#include <unistd.h>


namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
using testing::Rgba;

// A red block sliding right at 100 pixels a second, and a label measured with the backend's
// fonts ending where the measure says.
class Slider : public engine::Component, public engine::Drawable {
public:
    static constexpr const char* Label = "Bắn cá";
    static constexpr float LabelSize = 30;

    // The position comes from engine time alone, not from a step added per draw, so drawing twice
    // at one time gives the same picture. At 1.5 s the block's left edge is at x 150.
    void Draw(engine::DrawContext& context) override {
        const float x = 100.0f * static_cast<float>(engine().time().time());
        context.list().AddQuad(
            {.corners = {engine::Vec2{x, 10}, engine::Vec2{x + 20, 10}, engine::Vec2{x + 20, 30}, engine::Vec2{x, 30}},
             .color = {1, 0, 0, 1}});
        engine::DrawText run;
        run.fontSize = LabelSize;
        run.transform = engine::Affine2::Translation(labelX, 100);
        context.list().AddText(Label, run);
        // Kept for the test to compare with the ink. It is measured through the context's fonts,
        // while the renderer draws with its own faces, so a mismatch between the two shows up.
        labelWidth = context.fonts().Measure(Label, LabelSize, false);
    }

    float labelX = 40;
    float labelWidth = 0;
};

// The order of the members matters: the engine is built from the folder and the backend, so both
// are declared before it and outlive it. The slider belongs to the scene, and slider_ only points
// at it.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest()
        : folder_(fs::temp_directory_path() / ("screenshot-test-" + std::to_string(::getpid()))),
          backend_(320, 180, testing::SharedFaces().Metrics()),
          engine_(backend_, ConfigIn(folder_)),
          renderer_(320, 180, testing::SharedFaces()) {
        fs::create_directories(folder_);
        slider_ = &engine_.scenes().activeScene().CreateRoot("slider").AddComponent<Slider>();
    }
    ~ScreenshotTest() override { fs::remove_all(folder_); }

    // Static, since it is called while the fixture is still being constructed. The data folder
    // lies inside the temporary one and the seed is fixed, so runs do not affect each other.
    static engine::EngineConfig ConfigIn(const fs::path& folder) {
        engine::EngineConfig config;
        config.dataFolder = folder / "data";
        config.randomSeed = 1;
        return config;
    }

    fs::path folder_;
    engine::HeadlessBackend backend_;
    engine::Engine engine_;
    OffscreenRenderer renderer_;
    Slider* slider_ = nullptr;
};

TEST_F(ScreenshotTest, ThePictureIsTheFrameAfterTheSecondsOnTheHeadlessClock) {
    const fs::path file = folder_ / "shot.png";
    ASSERT_EQ(TakeScreenshot(engine_, backend_, renderer_, 1.5, file), std::nullopt);

    // 1.5 s at 60 frames a second makes 90 frames. The block moves under 2 pixels a frame and the
    // colour probes leave 5 pixels of slack, so this count is what catches a picture one frame
    // off.
    EXPECT_EQ(backend_.presentedFrames(), 90);
    const Picture shot = testing::ReadPng(file);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 180);
    // After 1.5 s the block spans x 150..170.
    EXPECT_EQ(PixelAt(shot, 160, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(shot, 145, 20), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(shot, 175, 20), (Rgba{0, 0, 0, 255}));
    // The label's ink lies within what the backend's metrics measured for it.
    const auto ink = testing::InkBox(testing::Crop(shot, {0, 60, 320, 60}));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->left, slider_->labelX, 3);
    EXPECT_NEAR(ink->right, slider_->labelX + slider_->labelWidth, 4);
}

TEST_F(ScreenshotTest, ImpossibleRequestsWriteNothingAndSayWhy) {
    const fs::path file = folder_ / "shot.png";
    for (const double seconds : {-1.0, std::nan(""), 1e9}) {
        SCOPED_TRACE(seconds);
        const auto error = TakeScreenshot(engine_, backend_, renderer_, seconds, file);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("seconds"), std::string::npos) << *error;
    }
    // The bad durations have to be refused before any frame runs, not after.
    EXPECT_EQ(backend_.presentedFrames(), 0);
    EXPECT_FALSE(fs::exists(file));

    // Zero seconds is a valid request, so only the writing can fail here. The missing folder is
    // named in the message and is not created.
    const auto unwritable = TakeScreenshot(engine_, backend_, renderer_, 0, folder_ / "no-such-folder" / "shot.png");
    ASSERT_TRUE(unwritable.has_value());
    EXPECT_NE(unwritable->find("no-such-folder"), std::string::npos) << *unwritable;
    EXPECT_FALSE(fs::exists(folder_ / "no-such-folder"));
}

TEST_F(ScreenshotTest, AProgramThatQuitBeforeItsFirstFrameHasNoPicture) {
    // Shut down before the first frame, the engine has nothing to capture, even though the
    // duration and the path are fine.
    engine_.Shutdown();
    const auto error = TakeScreenshot(engine_, backend_, renderer_, 1, folder_ / "shot.png");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no frame"), std::string::npos) << *error;
}

} // namespace
} // namespace platform::sdl
