#pragma once
// Base of the layout groups: arranges the active children of its object that do not ignore
// layout, inside its rectangle less the padding. A group sets its children's anchors to its
// top-left corner and writes their positions and (where it controls them) their sizes.
//
// Layout runs for every canvas at the start of each frame and before drawing; call
// LayoutRebuilder::ForceRebuildLayoutImmediate after building a panel to read its rects at once.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;  // canvas units
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Computes this element's layout inputs on one axis (0 = x, 1 = y) from its children's.
    virtual void CalculateLayoutInput(RectTransform& self, int axis) = 0;
    // Places and sizes the children on one axis; self's size is already final.
    virtual void SetLayout(RectTransform& self, int axis, float size) = 0;

protected:
    // Writes a child's position and size on one axis, relative to this group's top-left corner.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildPositionAlongAxis(RectTransform& child, int axis, float position);
};

}  // namespace engine::ui
