#include "shell/layout/ScreenLayout.hpp"

namespace shell::layout {
namespace {

constexpr float CanvasWidth = 1920.0F;
// The design canvas 1920 x 1080.
constexpr float DesignAspect = 1920.0F / 1080.0F;
// The panel reaches this far past the bottom of the screen, so no edge of it shows.
constexpr float PanelBleed = 4.0F;

} // namespace

float AspectRatio(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        return 0.0F;
    }
    return static_cast<float>(widthPx) / static_cast<float>(heightPx);
}

ScreenLayout LayoutFor(int widthPx, int heightPx) {
    const float a = AspectRatio(widthPx, heightPx);
    if (a < 2.0F) {
        return ScreenLayout::Screen169;
    }
    return a == 2.0F ? ScreenLayout::Screen189 : ScreenLayout::Screen219;
}

platform::engine::Vec2 FullScreenPanelSize(int widthPx, int heightPx) {
    const float a = AspectRatio(widthPx, heightPx);
    const float aspect = a > 0.0F ? a : DesignAspect;
    return {CanvasWidth, CanvasWidth / aspect + PanelBleed};
}

} // namespace shell::layout
