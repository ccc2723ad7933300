/*
 * Registers itself with the UI's layout controllers while enabled; the layout calls made through
 * that interface end in Fit, one axis at a time.
 */
#include "platform/ui/ContentSizeFitter.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/LayoutSizes.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

void ContentSizeFitter::OnEnable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->layoutControllers().Add(this);
    }
}

void ContentSizeFitter::OnDisable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->layoutControllers().Remove(this);
    }
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    // An object without a rect has no size to set, so it is left alone.
    if (mode == FitMode::Unconstrained || !transform().isRect()) {
        return;
    }
    const layout::AxisSizes sizes = layout::SizesOf(gameObject(), axis);
    layout::SetSizeWithCurrentAnchors(transform(), axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

} // namespace platform::ui
