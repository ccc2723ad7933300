#pragma once

#include "platform/ui/LayoutGroup.hpp"

namespace platform::ui {

// Children in a row (HorizontalLayoutGroup) or a column from the top (VerticalLayoutGroup),
// spacing apart. Along the row, controlled sizes share the room between the children's min and
// preferred sizes, and the room beyond their preferred sizes by their flexible sizes
// (force-expand counts each child as flexible 1); children whose size is not controlled keep
// it. Across, a controlled child fills the room (up to its preferred size unless flexible or
// force-expanded). What is left over goes by childAlignment. Main thread only.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    [[nodiscard]] layout::AxisSizes CalculateSizes(int axis) const override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    // 0: a row, 1: a column.
    explicit LinearLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

private:
    [[nodiscard]] layout::AxisSizes ChildSizes(const engine::GameObject& child, int axis) const;
    [[nodiscard]] bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    [[nodiscard]] bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    void Arrange(int axis);

    int mainAxis_;
};

} // namespace platform::ui
