#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/DrawGroup.hpp"
#include "platform/ui/Viewport.hpp"

namespace platform::ui {

// The root of a screen's widgets: its subtree draws as one unit of the draw order, mapped
// from canvas units to the screen. The canvas keeps its own rect the size of the screen in
// its units (1920 wide when it matches width), centred, so children anchor to the screen's
// edges; the scale factor is pixels per unit. It follows the window from the frame the size
// changes. Put it on a root object with an identity transform (any other transform is undone
// by View, so the subtree still fills the screen).
//
// Every canvas sorts as one unit over the world: its object's sorting layer becomes
// OverlayLayer and its order sortingOrder. Main thread only.
class Canvas : public engine::Component, public engine::DrawGroup {
public:
    static constexpr int OverlayLayer = 1000;

    [[nodiscard]] ScreenMatch match() const { return match_; }
    void SetMatch(ScreenMatch match);
    [[nodiscard]] Vec2 referenceResolution() const { return reference_; }
    // Sides of zero or less are refused (kept as they were).
    void SetReferenceResolution(Vec2 reference);
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Screen pixels per canvas unit.
    [[nodiscard]] float scaleFactor() const { return scale_; }
    [[nodiscard]] Affine2 View() const override;
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screen) const { return viewport_.ScreenToCanvas(screen, scale_); }
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 canvas) const { return viewport_.CanvasToScreen(canvas, scale_); }

    // Takes the screen's size: the scale factor and the rect follow. The Ui calls it.
    void Refresh(const Viewport& viewport);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplySorting();

    ScreenMatch match_ = ScreenMatch::Width;
    Vec2 reference_ = Viewport::ReferenceResolution;
    int sortingOrder_ = 0;
    Viewport viewport_;
    float scale_ = 1.0f;
};

} // namespace platform::ui
