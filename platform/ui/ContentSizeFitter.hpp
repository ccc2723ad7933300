#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/LayoutController.hpp"

#include <cstdint>

namespace platform::ui {

// Sizes its own rect to what its object asks for (its layout group's children, its label's
// text), per axis: left as it is, the min size, or the preferred size. Runs every frame in the
// layout step, before a layout group on the same object places the children. Main thread only.
class ContentSizeFitter : public engine::Component, public LayoutController {
public:
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    [[nodiscard]] const engine::Component& layoutComponent() const override { return *this; }
    [[nodiscard]] bool SizesItself() const override { return true; }
    void SetLayoutHorizontal() override { Fit(0, horizontalFit); }
    void SetLayoutVertical() override { Fit(1, verticalFit); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis, FitMode mode);
};

} // namespace platform::ui
