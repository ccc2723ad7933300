#pragma once

namespace platform::engine {
class Component;
}

namespace platform::ui {

// A component that sizes or places rects each frame (layout groups, content size fitters).
// It adds itself to the Ui's layout roster while enabled; the layout step calls every active
// one, parents before children, first along x for all, then along y for all (a label's height
// depends on the width it was given).
class LayoutController {
public:
    virtual ~LayoutController() = default;

    [[nodiscard]] virtual const engine::Component& layoutComponent() const = 0;
    // True for one that sizes its own rect (a size fitter): it runs before controllers of its
    // object that place children.
    [[nodiscard]] virtual bool SizesItself() const { return false; }
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace platform::ui
