#pragma once

#include "platform/ui/LayoutGroup.hpp"

#include <cstdint>

namespace platform::ui {

// Children in cells of one size, spacing apart, filled from startCorner along startAxis: with
// a horizontal start axis a row fills before the next one starts. The number of columns (or
// rows) is constraintCount when fixed, else as many as fit in the rect. The block of cells
// sits in the rect by childAlignment. Main thread only.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // At least 1.
    int constraintCount = 2;

    [[nodiscard]] layout::AxisSizes CalculateSizes(int axis) const override;
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

private:
    struct Cells {
        int columns = 1;
        int rows = 1;
        // Cells of the start axis before the next line starts.
        int perLine = 1;
    };
    [[nodiscard]] Cells CountCells(std::size_t children) const;
    [[nodiscard]] int FittingAlong(int axis) const;
    void Arrange(int axis);
};

} // namespace platform::ui
