/*
 * Keeps the window size in pixels and derives scales and transforms from it on each call, so a new
 * size needs no refresh.
 */
#include "platform/ui/Viewport.hpp"

#include <algorithm>

namespace platform::ui {

void Viewport::SetScreenSize(int width, int height) {
    // Staying at 1 or more keeps the world scale above zero; VisibleWorld divides by it.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

float Viewport::CanvasScale(ScreenMatch match, Vec2 reference) const {
    if (match == ScreenMatch::Height) {
        return reference.y > 0.0f ? static_cast<float>(height_) / reference.y : 1.0f;
    }
    return reference.x > 0.0f ? static_cast<float>(width_) / reference.x : 1.0f;
}

Affine2 Viewport::CanvasView(float scale) const {
    // At 1920 x 1080 and scale 1, canvas (0, 540) lands at pixel (960, 0).
    return Affine2::Translation(static_cast<float>(width_) / 2.0f, static_cast<float>(height_) / 2.0f) *
           Affine2::Scale(scale, -scale);
}

Vec2 Viewport::ScreenToCanvas(Vec2 screen, float scale) const {
    return CanvasView(scale).Inverse().Apply(screen);
}

Rect Viewport::VisibleWorld() const {
    const float scale = WorldScale();
    const float width = static_cast<float>(width_) / scale;
    const float height = static_cast<float>(height_) / scale;
    return {-width / 2.0f, -height / 2.0f, width, height};
}

} // namespace platform::ui
