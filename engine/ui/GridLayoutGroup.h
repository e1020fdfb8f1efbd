#pragma once
// Children in cells of one size, filled row by row from the top-left. The column count is
// fixed, follows from a fixed row count, or (Flexible) as many as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};  // canvas units
    Vec2 spacing{0, 0};       // canvas units
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(RectTransform& self, int axis) override;
    void SetLayout(RectTransform& self, int axis, float size) override;

    int ColumnsFor(float width, int childCount) const;
};

}  // namespace engine::ui
