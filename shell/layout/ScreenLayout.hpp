#pragma once

#include "platform/engine/Math.hpp"

namespace shell::layout {

// The three layouts the screens are designed for, chosen by the screen's aspect ratio
// a = width / height, computed in single precision from the pixel size.
enum class ScreenLayout {
    Screen169, // a < 2
    Screen189, // a == 2 exactly: 2160 x 1081 is already Screen169
    Screen219, // a > 2
};

// width / height in single precision; 0 for a screen without area (a minimised window).
[[nodiscard]] float AspectRatio(int widthPx, int heightPx);

// The layout of a screen of that pixel size; a screen without area gets Screen169, the
// canvas the screens are drawn for.
[[nodiscard]] ScreenLayout LayoutFor(int widthPx, int heightPx);

// The size that covers the whole screen on the 1920-unit-wide canvas, in canvas units:
// 1920 x (1920 / a + 4); 1920 x 1080 pixels give 1920 x 1084. A screen without area gets the
// canvas's own 1920 x 1084.
[[nodiscard]] platform::engine::Vec2 FullScreenPanelSize(int widthPx, int heightPx);

} // namespace shell::layout
