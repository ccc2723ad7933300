/*
 * Lays children out in a grid of equal cells, one axis at a time. CalculateSizes reports the room
 * the grid asks for, and Arrange places the children in the rect it was given. Both take the fixed
 * count from the constraint or work out what fits through FittingAlong, and CountCells turns that
 * into the line length and the block of cells in use.
 */
#include "platform/ui/GridLayoutGroup.hpp"

#include "platform/engine/GameObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {
namespace {

// Rounds up: 7 children at 3 per line give (7 + 2) / 3 = 3 lines. No children give 0, so callers
// that need a line raise it to 1.
int CeilDiv(std::size_t count, int per) {
    return per > 0 ? static_cast<int>((count + static_cast<std::size_t>(per) - 1) / static_cast<std::size_t>(per)) : 1;
}

} // namespace

int GridLayoutGroup::FittingAlong(int axis) const {
    // A row of n cells has n - 1 gaps, so one extra gap is added to make the division even. With
    // 320 units free, cells of 100 and gaps of 10, (320 + 10) / 110 gives 3.
    const float room = layout::SizeAlong(transform().rect(), axis) - PaddingAlong(axis) + layout::Along(spacing, axis);
    const float step = layout::Along(cellSize, axis) + layout::Along(spacing, axis);
    // The small addend keeps an exact fit from losing a cell to float rounding. A step of zero or
    // less cannot be divided by and counts as one cell.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step + 1e-3f))) : 1;
}

GridLayoutGroup::Cells GridLayoutGroup::CountCells(std::size_t children) const {
    const int count = std::max(constraintCount, 1);
    const int items = std::max(1, static_cast<int>(std::min<std::size_t>(children, 1 << 20)));
    int countX = 1;
    int countY = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount:
        countX = count;
        countY = std::max(1, CeilDiv(children, count));
        break;
    case Constraint::FixedRowCount:
        countY = count;
        countX = std::max(1, CeilDiv(children, count));
        break;
    case Constraint::Flexible:
        countX = FittingAlong(0);
        countY = FittingAlong(1);
        break;
    }
    Cells cells;
    // Taken before clamping, since it decides where a line wraps; columns and rows below shrink to
    // the cells in use, for alignment. Horizontally, with room for 5 by 4 and 7 children, perLine
    // is 5 and the block is 5 by 2.
    cells.perLine = startAxis == Axis::Horizontal ? countX : countY;
    const int lines = std::max(1, CeilDiv(children, cells.perLine));
    if (startAxis == Axis::Horizontal) {
        cells.columns = std::clamp(countX, 1, items);
        cells.rows = std::clamp(countY, 1, lines);
    } else {
        cells.rows = std::clamp(countY, 1, items);
        cells.columns = std::clamp(countX, 1, lines);
    }
    return cells;
}

layout::AxisSizes GridLayoutGroup::CalculateSizes(int axis) const {
    const std::size_t children = Children().size();
    const int count = std::max(constraintCount, 1);
    const auto length = [this, axis](int cells) {
        const float step = layout::Along(cellSize, axis) + layout::Along(spacing, axis);
        // Three cells of 100 with gaps of 10 take 330 - 10 = 320 plus padding. For zero cells the
        // maximum stops the missing gap from making the length negative.
        return std::max(0.0f, step * static_cast<float>(cells) - layout::Along(spacing, axis)) + PaddingAlong(axis);
    };
    if (axis == 0) {
        switch (constraint) {
        case Constraint::FixedColumnCount:
            return {length(count), length(count), 0.0f};
        case Constraint::FixedRowCount:
            return {length(CeilDiv(children, count)), length(CeilDiv(children, count)), 0.0f};
        case Constraint::Flexible:
            break;
        }
        // Aims at a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
        const int preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(children))));
        return {length(1), length(preferred), 0.0f};
    }
    int rows = count;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(children, count);
    } else if (constraint == Constraint::Flexible) {
        // Depends on the rect's current width, so the width must be settled before the height is
        // asked for.
        rows = CeilDiv(children, FittingAlong(0));
    }
    return {length(rows), length(rows), 0.0f};
}

void GridLayoutGroup::Arrange(int axis) {
    const auto& children = Children();
    const Cells cells = CountCells(children.size());
    const int count = axis == 0 ? cells.columns : cells.rows;
    const float cell = layout::Along(cellSize, axis);
    const float gap = layout::Along(spacing, axis);
    const float required = cell * static_cast<float>(count) + gap * static_cast<float>(count - 1);
    const float inner = layout::SizeAlong(transform().rect(), axis) - PaddingAlong(axis);
    // Shares out the leftover room: 400 inside, 320 required and an alignment of 0.5 shift the
    // grid by 40.
    const float start = PaddingStart(axis) + (inner - required) * AlignmentAlong(axis);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 3 per line along the horizontal axis, index 4 lands in column 1, row 1.
        const int index = static_cast<int>(i);
        int column = startAxis == Axis::Horizontal ? index % cells.perLine : index / cells.perLine;
        int row = startAxis == Axis::Horizontal ? index / cells.perLine : index % cells.perLine;
        if (fromRight) {
            // Mirrors within the used block: of 3 columns, column 0 becomes 2.
            column = cells.columns - 1 - column;
        }
        if (fromBottom) {
            row = cells.rows - 1 - row;
        }
        const int place = axis == 0 ? column : row;
        layout::PlaceChild(children[i]->transform(), axis, start + static_cast<float>(place) * (cell + gap), cell, true);
    }
}

} // namespace platform::ui
