/*
 * Tests the conversions between screen, canvas and world coordinates, first on a bare Viewport and
 * then through a Canvas in a scene. The canvas is measured in units of a 1920 by 1080 reference
 * and scaled to the screen by width or by height. The canvas tests place a node, resize the screen
 * and compare where the node lands.
 */
#include "platform/ui/Canvas.hpp"

#include "UiTest.hpp"
#include "platform/ui/Viewport.hpp"

namespace platform::ui::testing {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(ViewportTest, ConvertsBetweenScreenCanvasAndWorldInOnePlace) {
    // The 1280x1024 screen comes twice because its shape differs from the reference: matching the
    // width gives 1280 / 1920, matching the height 1024 / 1080.
    const struct {
        int width;
        int height;
        ScreenMatch match;
        float scale;
    } cases[] = {
        {1920, 1080, ScreenMatch::Width, 1.0f},
        {1280, 720, ScreenMatch::Width, 2.0f / 3.0f},
        {1280, 1024, ScreenMatch::Width, 2.0f / 3.0f},
        {1280, 1024, ScreenMatch::Height, 1024.0f / 1080.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Viewport view(c.width, c.height);
        const float scale = view.CanvasScale(c.match);
        EXPECT_FLOAT_EQ(scale, c.scale);
        const Vec2 centre{static_cast<float>(c.width) / 2, static_cast<float>(c.height) / 2};
        ExpectNear(view.CanvasToScreen({0, 0}, scale), centre);
        // The canvas has its origin in the centre and y up, while screen y runs down, hence the
        // minus. At 1280x720, canvas {100, 100} lands near screen {706.7, 293.3}.
        ExpectNear(view.CanvasToScreen({100, 100}, scale), {centre.x + 100 * scale, centre.y - 100 * scale});
        ExpectNear(view.ScreenToCanvas(view.CanvasToScreen({-300, 42}, scale), scale), {-300, 42});
        // The world view is 1280 units across the width, y up.
        ExpectNear(view.ScreenToWorld({0, centre.y}), {-640, 0});
        ExpectNear(view.WorldToScreen({640, 0}), {static_cast<float>(c.width), centre.y});
        ExpectNear(view.WorldToCanvas({640, 0}, scale), view.ScreenToCanvas({static_cast<float>(c.width), centre.y}, scale));
    }
    // The width is fixed at 1280 units, so the height follows the screen's shape: 1280 * 1080 /
    // 1920 = 720, from -360 up.
    const Rect world = Viewport(1920, 1080).VisibleWorld();
    EXPECT_FLOAT_EQ(world.x, -640);
    EXPECT_FLOAT_EQ(world.y, -360);
    EXPECT_FLOAT_EQ(world.height, 720);
}

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, CanvasFillsTheScreenInReferenceUnitsAndFollowsAResize) {
    auto& canvas = MakeCanvas();
    auto& corner = Node(canvas, "corner", {-50, -50}, {100, 100});
    // Anchored to the top right corner, so the node's centre stays 50 units in from both edges at
    // any size.
    corner.transform().SetAnchors({1, 1}, {1, 1});
    driver.Frames(1);
    EXPECT_FLOAT_EQ(canvas.transform().rect().width, 1920);
    ExpectNear(driver.ScreenPointOf("Canvas/corner"), {1870, 50});

    driver.SetScreenSize(1280, 1024);
    const auto& component = *canvas.Get<Canvas>();
    EXPECT_FLOAT_EQ(component.scaleFactor(), 2.0f / 3.0f);
    // The scale follows the width, so the canvas grows taller than its reference: 1024 / (2/3) =
    // 1536 units.
    EXPECT_FLOAT_EQ(canvas.transform().rect().height, 1536);
    ExpectNear(driver.ScreenPointOf("Canvas/corner"), {1280 - 50 * 2.0f / 3.0f, 50 * 2.0f / 3.0f});
    ExpectNear(component.ScreenToCanvas({640, 512}), {0, 0});
}

TEST_F(CanvasTest, EveryCanvasSortsOverTheWorldByItsOwnOrder) {
    auto& canvas = MakeCanvas();
    canvas.Get<Canvas>()->SetSortingOrder(5);
    EXPECT_EQ(canvas.sortingLayer(), Canvas::OverlayLayer);
    EXPECT_EQ(canvas.sortingOrder(), 5);
}

} // namespace
} // namespace platform::ui::testing
