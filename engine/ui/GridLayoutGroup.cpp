/*
 * Measures and places children in a grid of equal cells. ColumnsFor settles the column count for
 * both phases, and the rows follow from it and the number of children. The x axis has to be
 * finished before y, because the height depends on how many columns fit the final width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutChildren.h"

namespace engine::ui {

using detail::ForEachLayoutChild;

namespace {
int CountChildren(RectTransform& self) {
    int n = 0;
    ForEachLayoutChild(self, [&](RectTransform&) { ++n; });
    return n;
}
}  // namespace

int GridLayoutGroup::ColumnsFor(float width, int n) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up so that every child has a cell: 7 children in 3 rows give (7 + 2) / 3 = 3
        // columns.
        case Constraint::FixedRowCount: return std::max(1, (n + count - 1) / count);
        default: {
            float inner = width - padding.Horizontal();
            // One gap is added to the width because n cells have n - 1 gaps: 320 units with cells
            // of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing
            // a column that fits exactly.
            return std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        }
    }
}

void GridLayoutGroup::CalculateLayoutInput(RectTransform& self, int axis) {
    int n = CountChildren(self);
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint == Constraint::Flexible) {
            // Flexible prefers a near square: 10 children ask for 4 columns, while the minimum
            // stays at one.
            prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        } else {
            minCols = prefCols = std::min(std::max(1, n), ColumnsFor(0, n));
        }
        auto width = [&](int cols) {
            return padding.Horizontal() + cellSize.x * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1);
        };
        self.layoutMin[0] = width(minCols);
        self.layoutPreferred[0] = width(prefCols);
    } else {
        int cols = ColumnsFor(self.Size().x, n);
        int rows = std::max(1, (n + cols - 1) / cols);
        float h = padding.Vertical() + cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
        self.layoutMin[1] = self.layoutPreferred[1] = h;
    }
    self.layoutFlexible[axis] = 0;
}

void GridLayoutGroup::SetLayout(RectTransform& self, int axis, float size) {
    int n = CountChildren(self);
    if (n == 0) return;
    float width = axis == 0 ? size : self.Size().x;
    // Capped at the child count so that alignment centres the occupied columns, not empty ones.
    int cols = std::min(ColumnsFor(width, n), n);
    int rows = (n + cols - 1) / cols;
    int count = axis == 0 ? cols : rows;
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    float avail = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float block = cell * static_cast<float>(count) + gap * static_cast<float>(count - 1);
    float align = axis == 0 ? AnchorFraction(childAlignment).x : AnchorFraction(childAlignment).y;
    // A block larger than the room starts at the padding instead of being pushed out past it.
    float start = (axis == 0 ? padding.left : padding.top) + std::max(0.0f, avail - block) * align;
    int i = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        int index = axis == 0 ? i % cols : i / cols;
        SetChildAlongAxis(c, axis, start + static_cast<float>(index) * (cell + gap), cell);
        ++i;
    });
}

}  // namespace engine::ui
