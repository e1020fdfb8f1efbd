/*
 * Sizes and places children in a line, both along it and across it. CalculateLayoutInput sums the
 * children's sizes along the line and takes the largest across it; SetLayout later divides the
 * size the group really got. Both read children through SizesOf, so measuring and placing follow
 * the same rules. Along the line SetLayout makes three passes: totals, the space used, then
 * positions.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutChildren.h"

namespace engine::ui {

using detail::AxisOf;
using detail::ForEachLayoutChild;

namespace {
struct ChildSizes {
    float min, preferred, flexible;
};
ChildSizes SizesOf(const RectTransform& c, int axis, bool control, bool expand) {
    ChildSizes s{};
    if (control) {
        s.min = c.layoutMin[axis];
        s.preferred = std::max(c.layoutPreferred[axis], s.min);
        s.flexible = c.layoutFlexible[axis];
    } else {
        // Once a group has driven this axis, sizeDelta holds the group's result, so the size saved
        // before that is used. Minimum equals preferred here, so a shortage of room does not
        // shrink the child.
        s.min = s.preferred = c.layoutDriven[axis] ? c.authoredSize[axis] : AxisOf(c.sizeDelta, axis);
        s.flexible = 0;
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(RectTransform& self, int axis) {
    // True for x in a row and for y in a column.
    const bool along = (axis == 1) == vertical_;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float mn = 0, pf = 0, fx = 0;
    int n = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        ChildSizes s = SizesOf(c, axis, control, expand);
        if (along) {
            float gap = n > 0 ? spacing : 0;
            mn += s.min + gap;
            pf += s.preferred + gap;
            fx += s.flexible;
        } else {
            mn = std::max(mn, s.min);
            pf = std::max(pf, s.preferred);
            fx = std::max(fx, s.flexible);
        }
        ++n;
    });
    self.layoutMin[axis] = mn + pad;
    self.layoutPreferred[axis] = std::max(pf, mn) + pad;
    self.layoutFlexible[axis] = fx;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(RectTransform& self, int axis, float size) {
    const bool along = (axis == 1) == vertical_;
    const float start = axis == 0 ? padding.left : padding.top;
    const float avail = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = axis == 0 ? AnchorFraction(childAlignment).x : AnchorFraction(childAlignment).y;

    if (!along) {
        ForEachLayoutChild(self, [&](RectTransform& c) {
            ChildSizes s = SizesOf(c, axis, control, expand);
            // A flexible child fills the breadth and others stop at their preferred size, but
            // neither goes under its minimum: with 200 available, a minimum of 250 gives 250.
            float w = control ? std::max(s.min, s.flexible > 0 ? avail : std::min(s.preferred, avail)) : s.preferred;
            SetChildAlongAxis(c, axis, start + (avail - w) * align, w);
        });
        return;
    }

    float minSum = 0, prefSum = 0, flexSum = 0;
    int n = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        ChildSizes s = SizesOf(c, axis, control, expand);
        minSum += s.min;
        prefSum += s.preferred;
        flexSum += s.flexible;
        ++n;
    });
    if (n == 0) return;
    const float room = avail - spacing * static_cast<float>(n - 1);
    // Short of room: between minimum and preferred sizes. Spare room: to the flexible ones.
    const bool shrink = room < prefSum;
    // Each child moves the same share of the way from minimum to preferred: minimums totalling
    // 100, preferred sizes totalling 200 and room for 150 give 0.5. With equal sums t is 0, which
    // avoids dividing by zero; below the minimums it clamps to 0 and the children overflow.
    const float t = shrink ? (prefSum > minSum ? math::Clamp01((room - minSum) / (prefSum - minSum)) : 0) : 0;
    // Shared by weight: 90 spare units with weights 1 and 2 become 30 and 60.
    const float surplus = shrink ? 0 : room - prefSum;
    float used = 0;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        ChildSizes s = SizesOf(c, axis, control, expand);
        float slot = shrink ? s.min + (s.preferred - s.min) * t
                            : s.preferred + (flexSum > 0 ? surplus * s.flexible / flexSum : 0);
        used += slot;
    });
    used += spacing * static_cast<float>(n - 1);
    float pos = start + std::max(0.0f, avail - used) * align;
    ForEachLayoutChild(self, [&](RectTransform& c) {
        ChildSizes s = SizesOf(c, axis, control, expand);
        float slot = shrink ? s.min + (s.preferred - s.min) * t
                            : s.preferred + (flexSum > 0 ? surplus * s.flexible / flexSum : 0);
        if (control) {
            SetChildAlongAxis(c, axis, pos, slot);
        } else {
            float own = s.preferred;
            // A child that keeps its own size is aligned inside its slot, which expansion can make
            // larger than the child.
            SetChildAlongAxis(c, axis, pos + (slot - own) * align, own);
        }
        pos += slot + spacing;
    });
}

}  // namespace engine::ui
