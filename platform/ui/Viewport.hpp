#pragma once

#include "platform/ui/Geometry.hpp"

#include <cstdint>

namespace platform::ui {

// Which side of the screen a canvas keeps at its reference length.
enum class ScreenMatch : std::uint8_t { Width, Height };

// The one place that converts between the three spaces of the screen:
// - screen: window pixels, origin at the top left, y down (what input events carry);
// - canvas: reference units of a canvas (1920 x 1080 by default), origin at the screen's
//   centre, y up; one unit is scaleFactor pixels, the screen's width over 1920 when the canvas
//   matches width, its height over 1080 when it matches height;
// - world: units of the table's orthographic view, 1280 x 720 across the width (ScreenX -640,
//   ScreenY -360), origin at the centre, y up; one unit is the screen's width over 1280 pixels.
// Value type; the Ui keeps the one that follows the window.
class Viewport {
public:
    static constexpr Vec2 ReferenceResolution{1920, 1080};
    static constexpr Vec2 WorldViewSize{1280, 720};

    Viewport() = default;
    Viewport(int width, int height) { SetScreenSize(width, height); }

    // Sizes below one pixel count as one.
    void SetScreenSize(int width, int height);
    [[nodiscard]] int screenWidth() const { return width_; }
    [[nodiscard]] int screenHeight() const { return height_; }

    // Pixels per canvas unit.
    [[nodiscard]] float CanvasScale(ScreenMatch match, Vec2 reference = ReferenceResolution) const;
    // Canvas units (for that scale) to screen pixels.
    [[nodiscard]] Affine2 CanvasView(float scale) const;
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screen, float scale) const;
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 canvas, float scale) const { return CanvasView(scale).Apply(canvas); }

    // Pixels per world unit.
    [[nodiscard]] float WorldScale() const { return static_cast<float>(width_) / WorldViewSize.x; }
    // World units to screen pixels (the camera).
    [[nodiscard]] Affine2 WorldView() const { return CanvasView(WorldScale()); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const { return ScreenToCanvas(screen, WorldScale()); }
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const { return WorldView().Apply(world); }
    // The part of the world the screen shows.
    [[nodiscard]] Rect VisibleWorld() const;

    [[nodiscard]] Vec2 CanvasToWorld(Vec2 canvas, float scale) const {
        return ScreenToWorld(CanvasToScreen(canvas, scale));
    }
    [[nodiscard]] Vec2 WorldToCanvas(Vec2 world, float scale) const {
        return ScreenToCanvas(WorldToScreen(world), scale);
    }

private:
    int width_ = 1920;
    int height_ = 1080;
};

} // namespace platform::ui
