/*
 * Checks the layout chosen from a screen's width divided by its height, and the size of a
 * full-screen panel for that shape. Sizes without an area fall back to the design canvas in both.
 */
#include "shell/layout/ScreenLayout.hpp"

#include <gtest/gtest.h>

namespace shell::layout {
namespace {

TEST(ScreenLayoutTest, AspectClassOfAScreen) {
    struct Case {
        int width;
        int height;
        ScreenLayout layout;
    };
    // The middle layout is a single point, not a range: 2160 by 1081 is about 1.998 and falls
    // below it, while 1440 by 720 is exactly 2.
    const Case cases[] = {
        {1920, 1080, ScreenLayout::Screen169}, // a = 1.78
        {2160, 1080, ScreenLayout::Screen189}, // a = 2
        {2340, 1080, ScreenLayout::Screen219}, // a = 2.17
        {2160, 1081, ScreenLayout::Screen169}, // just below 2: only exactly 2 is the middle layout
        {2161, 1080, ScreenLayout::Screen219}, // just above 2
        {1440, 720, ScreenLayout::Screen189},  {1024, 768, ScreenLayout::Screen169},
        {1080, 1920, ScreenLayout::Screen169},                                     // portrait
        {3200, 1440, ScreenLayout::Screen219}, {0, 1080, ScreenLayout::Screen169}, // no area: the design canvas
        {1920, 0, ScreenLayout::Screen169},    {-1920, 1080, ScreenLayout::Screen169},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(LayoutFor(c.width, c.height), c.layout);
    }
}

TEST(ScreenLayoutTest, FullScreenPanelIs1920WideAndAsTallAsTheScreensShapePlusFour) {
    using platform::engine::Vec2;
    // The height is 1920 divided by the screen's ratio, plus 4: for 2160 by 1080 that is 1920 / 2
    // + 4 = 964.
    EXPECT_EQ(FullScreenPanelSize(1920, 1080), (Vec2{1920, 1084}));
    EXPECT_EQ(FullScreenPanelSize(2160, 1080), (Vec2{1920, 964}));
    EXPECT_EQ(FullScreenPanelSize(1024, 768), (Vec2{1920, 1444}));
    EXPECT_EQ(FullScreenPanelSize(0, 0), (Vec2{1920, 1084})) << "no area: the design canvas";
    const Vec2 wide = FullScreenPanelSize(2340, 1080);
    // This ratio gives no whole height, about 890.15, so it is compared with a float's tolerance.
    EXPECT_FLOAT_EQ(wide.y, 1920.0F / (2340.0F / 1080.0F) + 4.0F);
}

} // namespace
} // namespace shell::layout
