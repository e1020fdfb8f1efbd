/*
 * Writes one axis of a child's rectangle from a position and size measured from the group's
 * top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutChildren.h"

namespace engine::ui {

using detail::AxisOf;

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Saved before sizeDelta is overwritten and not again while the axis stays driven, so later
    // passes still find the authored size.
    if (!child.layoutDriven[axis]) {
        child.layoutDriven[axis] = true;
        child.authoredSize[axis] = AxisOf(child.sizeDelta, axis);
    }
    AxisOf(child.anchorMin, axis) = 0;
    AxisOf(child.anchorMax, axis) = 0;
    AxisOf(child.sizeDelta, axis) = size;
    // anchoredPosition places the pivot: position 10, size 100 and pivot 0.5 give 60.
    AxisOf(child.anchoredPosition, axis) = position + size * AxisOf(child.pivot, axis);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, AxisOf(child.sizeDelta, axis));
}

}  // namespace engine::ui
