#pragma once
// Lays children out in cells of one size, row by row (start axis horizontal) or column by column,
// from the upper left. The column count is fixed, follows a fixed row count, or (flexible) is as
// many as fit in the width. The block of cells is placed in the rect by the child alignment.
#include <glm/glm.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup, "engine.ui.GridLayoutGroup")
public:
    static void Reflect(TypeBuilder<GridLayoutGroup>& t);

    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 s) { _cellSize = s; }
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 s) { _spacing = s; }
    GridAxis startAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis a) { _startAxis = a; }
    GridConstraint constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c, int count = 2) {
        _constraint = c;
        _constraintCount = count < 1 ? 1 : count;
    }

    void SetLayout() override;
    glm::vec3 LayoutSize(Axis axis) const override;
    // Columns and rows for n cells in a given inner width.
    glm::ivec2 GridShape(int n, float innerWidth) const;

private:
    glm::vec2 _cellSize{100.f, 100.f};
    glm::vec2 _spacing{0.f};
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;  // [Limit: >= 1]
};

}  // namespace engine::ui
