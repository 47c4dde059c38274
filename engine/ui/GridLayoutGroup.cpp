/*
 * Places children in a grid of equal cells and reports the size that grid needs. GridShape turns a
 * child count and an inner width into columns and rows; LayoutSize uses it to measure and
 * SetLayout to place. Cell size alone decides the children's size, so what they ask for is not
 * read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

glm::ivec2 GridLayoutGroup::GridShape(int n, float innerWidth) const {
    if (n <= 0) return {0, 0};
    int count = std::max(1, _constraintCount);
    int cols = 1;
    if (_constraint == GridConstraint::FixedColumnCount) cols = count;
    else if (_constraint == GridConstraint::FixedRowCount) cols = (n + count - 1) / count;
    else {
        float step = _cellSize.x + _spacing.x;
        // One spacing is added to the width because the last column has none after it: width 320,
        // cell 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding from losing
        // a column that just fits. A step of zero or less puts all cells in one row.
        cols = step > 0.f ? static_cast<int>(std::floor((innerWidth + _spacing.x + 0.001f) / step)) : n;
        cols = std::max(1, cols);
    }
    cols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    if (_constraint == GridConstraint::FixedRowCount) rows = std::min(rows, count);
    return {cols, rows};
}

glm::vec3 GridLayoutGroup::LayoutSize(Axis axis) const {
    int n = static_cast<int>(RectChildren().size());
    glm::ivec2 shape;
    // The width is what is being asked for, so the current one is not used; a nearly square grid
    // is assumed instead, such as 3 columns for 7 cells.
    if (axis == Axis::Horizontal && _constraint == GridConstraint::Flexible) {
        int cols = n > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))) : 0;
        shape = {cols, 0};
    } else {
        // A flexible grid's height follows from the rect's current width, so the width must be
        // settled before the height is asked for.
        shape = GridShape(n, rectTransform().rect().width - static_cast<float>(_padding.horizontal()));
    }
    float v;
    if (axis == Axis::Horizontal)
        v = static_cast<float>(_padding.horizontal()) + static_cast<float>(shape.x) * _cellSize.x +
            static_cast<float>(std::max(0, shape.x - 1)) * _spacing.x;
    else
        v = static_cast<float>(_padding.vertical()) + static_cast<float>(shape.y) * _cellSize.y +
            static_cast<float>(std::max(0, shape.y - 1)) * _spacing.y;
    // Min and preferred are equal and flexible is 0: the grid asks for no spare room.
    return {v, v, 0.f};
}

void GridLayoutGroup::SetLayout() {
    auto children = RectChildren();
    Rect r = rectTransform().rect();
    float innerW = r.width - static_cast<float>(_padding.horizontal());
    float innerH = r.height - static_cast<float>(_padding.vertical());
    glm::ivec2 shape = GridShape(static_cast<int>(children.size()), innerW);
    if (shape.x == 0) return;
    float blockW = static_cast<float>(shape.x) * _cellSize.x + static_cast<float>(shape.x - 1) * _spacing.x;
    float blockH = static_cast<float>(shape.y) * _cellSize.y + static_cast<float>(std::max(0, shape.y - 1)) * _spacing.y;
    // The space left over is shared out by the alignment factor: 0 keeps the block at the padding,
    // 1 pushes it to the far side.
    float startX = static_cast<float>(_padding.left) + (innerW - blockW) * AlignX(_childAlignment);
    float startY = static_cast<float>(_padding.top) + (innerH - blockH) * AlignY(_childAlignment);
    for (std::size_t i = 0; i < children.size(); ++i) {
        int idx = static_cast<int>(i);
        int col, row;
        // With 3 columns, index 5 lands in column 2, row 1; filling by columns with 3 rows, it
        // lands in row 2, column 1.
        if (_startAxis == GridAxis::Horizontal) {
            col = idx % shape.x;
            row = idx / shape.x;
        } else {
            row = idx % std::max(1, shape.y);
            col = idx / std::max(1, shape.y);
        }
        SetChildAlongAxis(*children[i], Axis::Horizontal, startX + static_cast<float>(col) * (_cellSize.x + _spacing.x), _cellSize.x);
        SetChildAlongAxis(*children[i], Axis::Vertical, startY + static_cast<float>(row) * (_cellSize.y + _spacing.y), _cellSize.y);
    }
}

}  // namespace engine::ui
