#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Units are canvas units (the 1920 x 1080 reference space of the canvas scaler); the y axis
// points down, so an anchor or pivot of (0, 0) is the top-left corner and (1, 1) the
// bottom-right one. The element's rectangle, relative to its parent's:
//   min corner = parent min + anchorMin * parent size + OffsetMin()
//   max corner = parent min + anchorMax * parent size + OffsetMax()
// with OffsetMin = anchoredPosition - sizeDelta * pivot and
//      OffsetMax = anchoredPosition + sizeDelta * (1 - pivot).
// Anchors that coincide give a fixed size (sizeDelta); anchors apart stretch with the parent.
// The object's Transform scale (x, y) scales the element and its children about the pivot.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};     // fraction of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};     // fraction of the parent's rectangle
    Vec2 pivot{0.5f, 0.5f};         // fraction of this rectangle
    Vec2 anchoredPosition{};        // canvas units, anchor reference point to pivot
    Vec2 sizeDelta{100.0f, 100.0f}; // canvas units added to the anchors' span

    Vec2 OffsetMin() const { return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y}; }
    Vec2 OffsetMax() const {
        return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vec2 offsetMin);
    void SetOffsetMax(Vec2 offsetMax);

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Anchors at both corners of the parent, inset by the margins (left, top, right, bottom).
    void StretchToParent(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed-size element anchored and pivoted at the same point of its parent.
    void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // A fixed-size rectangle centred on a point of the parent (fractions of its rectangle).
    void CentreOn(Vec2 point, Vec2 size, Vec2 offset = {});
    // Changes the size along one axis (0 = x, 1 = y) keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle's size in canvas units (depends on the parent's size when stretched).
    Vec2 Size() const;
    // In the enclosing canvas's space (canvas units from its top-left corner), scale included.
    Rect WorldRect() const;
    // In screen pixels of the render target.
    Rect ScreenRect() const;
    // Cumulative Transform scale from the canvas down to this element.
    Vec2 WorldScale() const;

    RectTransform* ParentRect() const;
    // The root canvas above this element (or on it), if any.
    Canvas* RootCanvas() const;
    bool IsDescendantOf(const RectTransform& ancestor) const;

    // Written by the layout pass: this element's layout inputs per axis (canvas units).
    float layoutMin[2]{}, layoutPreferred[2]{}, layoutFlexible[2]{};
    // Once a layout group sizes this element, the size it had before (what its author gave
    // it) stays its preferred size, so a group's stretching never feeds back into itself.
    bool layoutDriven[2]{};
    float authoredSize[2]{};

    // The placement of this element in canvas space: world = origin + scale * local, where
    // local is relative to the pivot. Computed from the parent's placement.
    struct Placement {
        Vec2 origin;  // world position of the pivot
        Vec2 scale{1, 1};
        Vec2 size;    // unscaled size
        Vec2 pivot;
        Rect World() const {
            return {origin.x - pivot.x * size.x * scale.x, origin.y - pivot.y * size.y * scale.y, size.x * scale.x,
                    size.y * scale.y};
        }
        // World position of a point given in fractions of this rectangle.
        Vec2 PointAt(Vec2 fraction) const {
            return {origin.x + (fraction.x - pivot.x) * size.x * scale.x, origin.y + (fraction.y - pivot.y) * size.y * scale.y};
        }
    };
    Placement ComputePlacement() const;
    // The placement of a child with this element's placement as parent.
    Placement ChildPlacement(const Placement& parent) const;
    // The root placement of a canvas of the given size (canvas units).
    static Placement RootPlacement(Vec2 canvasSize, Vec2 canvasOrigin = {});
};

}  // namespace engine::ui
