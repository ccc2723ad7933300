#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/LayoutController.hpp"
#include "platform/ui/LayoutSizes.hpp"
#include "platform/ui/TextAnchor.hpp"

#include <vector>

namespace platform::ui {

// The base of the groups that place their object's active children (vertical, horizontal,
// grid): padding inside the rect, where the children sit when they take less room than there
// is, and the sizes the group asks of its own parent. Children are re-placed every frame in
// the layout step. Main thread only.
class LayoutGroup : public engine::Component, public LayoutController {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Component(other), LayoutController(other), padding(other.padding), childAlignment(other.childAlignment) {}
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Min, preferred and flexible size along axis (0 x, 1 y), padding included.
    [[nodiscard]] virtual layout::AxisSizes CalculateSizes(int axis) const = 0;

    [[nodiscard]] const engine::Component& layoutComponent() const override { return *this; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] float PaddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    [[nodiscard]] float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    // 0, 0.5 or 1: from the left (x) or the top (y).
    [[nodiscard]] float AlignmentAlong(int axis) const {
        return axis == 0 ? AnchorFraction(childAlignment).x : AnchorFraction(childAlignment).y;
    }
    // The children to place, refreshed by each call (kept between frames).
    const std::vector<engine::GameObject*>& Children() const;

private:
    mutable std::vector<engine::GameObject*> children_;
};

} // namespace platform::ui
