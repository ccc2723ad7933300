/*
 * The stored viewport, the scale factor and the rect's size are kept in step here. Setting the
 * match mode or the reference size, and a call from the Ui, all end in Refresh, which derives the
 * scale from the viewport and then the size from the scale. Enabling adds the canvas to the Ui's
 * list and takes the current viewport; disabling removes it.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

void Canvas::SetMatch(ScreenMatch match) {
    match_ = match;
    Refresh(viewport_);
}

void Canvas::SetReferenceResolution(Vec2 reference) {
    // Both sides must pass, and NaN fails the comparison too, so it is refused like zero.
    if (reference.x > 0.0f && reference.y > 0.0f) {
        reference_ = reference;
        Refresh(viewport_);
    }
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    ApplySorting();
}

Affine2 Canvas::View() const { return viewport_.CanvasView(scale_) * transform().WorldMatrix().Inverse(); }

void Canvas::Refresh(const Viewport& viewport) {
    viewport_ = viewport;
    scale_ = viewport.CanvasScale(match_, reference_);
    // Pixels divided by pixels per unit: a screen 2560 pixels wide at a scale of 2 gives a rect
    // 1280 units wide.
    const Vec2 size{static_cast<float>(viewport.screenWidth()) / scale_,
                    static_cast<float>(viewport.screenHeight()) / scale_};
    if (transform().sizeDelta() != size) {
        transform().SetSizeDelta(size);
    }
}

void Canvas::Awake() {
    auto& rect = transform();
    rect.MakeRect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    ApplySorting();
}

void Canvas::OnEnable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->canvases().Add(this);
        Refresh(ui->viewport());
    }
}

void Canvas::OnDisable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->canvases().Remove(this);
    }
}

void Canvas::ApplySorting() { gameObject().SetSorting(OverlayLayer, sortingOrder_); }

} // namespace platform::ui
