/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into rectangles in canvas space and screen
 * pixels. The setters only rewrite those fields; nothing is cached, so Size, WorldRect, WorldScale
 * and ScreenRect each climb to the root through ComputePlacement and come back down applying
 * ChildPlacement at every level. Results are therefore current after any change, but each query
 * costs a walk up the parents.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

// Moves the min corner and leaves the max corner where it is. With pivot 0.5, position 0 and size
// 100 the offsets are -50 and 50; setting -30 gives d = 20, size 80 and position 10, so the
// offsets become -30 and 50.
void RectTransform::SetOffsetMin(Vec2 offsetMin) {
    Vec2 d = offsetMin - OffsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offsetMax) {
    Vec2 d = offsetMax - OffsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
}

void RectTransform::StretchToParent(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(top + bottom)};
    // The centred pivot has to shift when the margins differ: left 10 and right 30 give sizeDelta
    // -40 and position -10, so the offsets are 10 and -30.
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::CentreOn(Vec2 point, Vec2 size, Vec2 offset) {
    anchorMin = anchorMax = point;
    pivot = {0.5f, 0.5f};
    anchoredPosition = offset;
    sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize = ParentRect() ? ParentRect()->Size() : Vec2{};
    if (Canvas* c = GetComponent<Canvas>(); c && !ParentRect()) return;  // a canvas is sized by its screen
    // sizeDelta is what the anchors' span lacks: a size of 300 with anchors 0 and 1 in a parent
    // 400 wide stores -100. Without a parent the span is 0 and the size is stored as it is.
    float span = axis == 0 ? parentSize.x * (anchorMax.x - anchorMin.x) : parentSize.y * (anchorMax.y - anchorMin.y);
    (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - span;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    return p ? p->Owner().GetComponent<RectTransform>() : nullptr;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins over nested ones. The
// climb ends at the first object without a RectTransform, after that object has been checked too.
Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        if (Canvas* c = t->Owner().GetComponent<Canvas>()) found = c;
        if (!t->Owner().GetComponent<RectTransform>()) break;
    }
    return found;
}

bool RectTransform::IsDescendantOf(const RectTransform& ancestor) const {
    return &ancestor == this || GetTransform().IsChildOf(ancestor.GetTransform());
}

RectTransform::Placement RectTransform::RootPlacement(Vec2 canvasSize, Vec2 canvasOrigin) {
    Placement p;
    p.origin = canvasOrigin;
    p.size = canvasSize;
    p.pivot = {0, 0};
    return p;
}

RectTransform::Placement RectTransform::ChildPlacement(const Placement& parent) const {
    // Local coordinates start at the parent's pivot, so a parent 200 wide with pivot 0.5 has its
    // min edge at -100.
    Vec2 parentMin{-parent.pivot.x * parent.size.x, -parent.pivot.y * parent.size.y};
    Vec2 oMin = OffsetMin(), oMax = OffsetMax();
    Vec2 mn{parentMin.x + anchorMin.x * parent.size.x + oMin.x, parentMin.y + anchorMin.y * parent.size.y + oMin.y};
    Vec2 mx{parentMin.x + anchorMax.x * parent.size.x + oMax.x, parentMin.y + anchorMax.y * parent.size.y + oMax.y};
    Placement p;
    p.size = mx - mn;
    p.pivot = pivot;
    Vec2 pivotLocal{mn.x + pivot.x * p.size.x, mn.y + pivot.y * p.size.y};
    // Only the parent's scale moves the pivot; this element's own scale goes into p.scale and so
    // acts about the pivot.
    p.origin = {parent.origin.x + parent.scale.x * pivotLocal.x, parent.origin.y + parent.scale.y * pivotLocal.y};
    Vec3 s = GetTransform().LocalScale();
    p.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return p;
}

RectTransform::Placement RectTransform::ComputePlacement() const {
    // The parent comes first, so a canvas nested in another element is placed like an ordinary
    // child.
    if (RectTransform* parent = ParentRect()) return ChildPlacement(parent->ComputePlacement());
    if (Canvas* c = GetComponent<Canvas>()) return RootPlacement(c->CanvasSize(), c->CanvasOrigin());
    // A loose element without a canvas: placed in its own space.
    Placement p;
    p.size = sizeDelta;
    p.pivot = pivot;
    p.origin = anchoredPosition;
    return p;
}

Vec2 RectTransform::Size() const { return ComputePlacement().size; }
Rect RectTransform::WorldRect() const { return ComputePlacement().World(); }
Vec2 RectTransform::WorldScale() const { return ComputePlacement().scale; }

Rect RectTransform::ScreenRect() const {
    Canvas* c = RootCanvas();
    return WorldRect().Scaled(c ? c->ScaleFactor() : 1.0f);
}

}  // namespace engine::ui
