/*
 * Lays out a tree of rectangles in four passes: inputs and placement for x, then the same for y.
 * CalculateInputs climbs from the leaves and stores minimum, preferred and flexible sizes in each
 * RectTransform; ApplyLayout goes down from the root and turns them into final sizes. Inputs come
 * first on an axis because fitters and groups read them, and x comes first because wrapped text
 * and grids need their final width to know their height.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutChildren.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

using detail::AxisOf;

template <typename T>
T* Enabled(SceneObject& o) {
    T* c = o.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}

// Bottom-up: this element's minimum, preferred and flexible size on one axis.
void CalculateInputs(RectTransform& rt, int axis, float width) {
    for (Transform* child : rt.GetTransform().Children()) {
        SceneObject& o = child->Owner();
        if (!o.ActiveSelf()) continue;
        if (auto* c = o.GetComponent<RectTransform>()) {
            // A stretched child takes its share of the parent's width plus sizeDelta: anchors 0 to
            // 1 and -20 in a width of 300 give 280.
            float childWidth = c->sizeDelta.x + width * (c->anchorMax.x - c->anchorMin.x);
            CalculateInputs(*c, axis, childWidth);
        }
    }
    SceneObject& o = rt.Object();
    float mn = 0, pf = 0, fx = 0;
    if (auto* g = Enabled<LayoutGroup>(o)) {
        g->CalculateLayoutInput(rt, axis);
        mn = rt.layoutMin[axis];
        pf = rt.layoutPreferred[axis];
        fx = rt.layoutFlexible[axis];
    } else if (auto* t = Enabled<Text>(o)) {
        pf = axis == 0 ? t->PreferredWidth() : t->PreferredHeight(width);
    } else if (auto* img = Enabled<Image>(o); img && img->sprite) {
        pf = AxisOf(img->sprite->Size(), axis);
    } else {
        // An element with nothing to measure prefers the size it was given (and may shrink).
        bool fixed = AxisOf(rt.anchorMin, axis) == AxisOf(rt.anchorMax, axis);
        // A group's earlier result must not be taken for the element's own size, or sizes would
        // feed back from one layout to the next.
        float own = rt.layoutDriven[axis] ? rt.authoredSize[axis] : AxisOf(rt.sizeDelta, axis);
        pf = fixed ? own : 0;
    }
    if (auto* le = Enabled<LayoutElement>(o)) {
        float lmin = axis == 0 ? le->minWidth : le->minHeight;
        float lpref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float lflex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        // Zero counts as set, and a set value replaces what a group, text or sprite measured.
        if (lmin >= 0) mn = lmin;
        if (lpref >= 0) pf = lpref;
        if (lflex >= 0) fx = lflex;
    }
    rt.layoutMin[axis] = mn;
    rt.layoutPreferred[axis] = std::max(pf, mn);
    rt.layoutFlexible[axis] = fx;
}

// Top-down: fitters size themselves, groups place their children.
void ApplyLayout(RectTransform& rt, int axis, float size) {
    SceneObject& o = rt.Object();
    if (auto* f = Enabled<ContentSizeFitter>(o)) {
        auto mode = axis == 0 ? f->horizontalFit : f->verticalFit;
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            size = mode == ContentSizeFitter::FitMode::MinSize ? rt.layoutMin[axis] : rt.layoutPreferred[axis];
            float span = AxisOf(rt.anchorMax, axis) - AxisOf(rt.anchorMin, axis);
            // With both anchors at one point sizeDelta is the size itself; a stretched rectangle
            // has to allow for its parent's.
            if (span == 0) AxisOf(rt.sizeDelta, axis) = size;
            else rt.SetSizeWithCurrentAnchors(axis, size);
        }
    }
    // Has to run before the loop below, which reads the anchors and sizeDelta that the group
    // writes to its children.
    if (auto* g = Enabled<LayoutGroup>(o)) g->SetLayout(rt, axis, size);
    for (Transform* child : rt.GetTransform().Children()) {
        SceneObject& co = child->Owner();
        if (!co.ActiveSelf()) continue;
        if (auto* c = co.GetComponent<RectTransform>()) {
            float childSize = size * (AxisOf(c->anchorMax, axis) - AxisOf(c->anchorMin, axis)) + AxisOf(c->sizeDelta, axis);
            ApplyLayout(*c, axis, childSize);
        }
    }
}

void Rebuild(RectTransform& root, Vec2 size) {
    CalculateInputs(root, 0, size.x);
    ApplyLayout(root, 0, size.x);
    // Widths are final now; heights (of wrapped text especially) follow from them.
    Vec2 now = root.GetComponent<Canvas>() && !root.ParentRect() ? size : root.Size();
    // A canvas without a parent rectangle keeps the size passed in; another root is read again,
    // since a fitter may have changed its width.
    CalculateInputs(root, 1, now.x);
    ApplyLayout(root, 1, now.y);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // An inactive root keeps its old rectangles and inputs.
    if (!root.Object().ActiveInHierarchy()) return;
    Rebuild(root, root.Size());
}

void LayoutRebuilder::RebuildCanvas(Canvas& canvas) {
    if (auto* rt = canvas.GetComponent<RectTransform>()) Rebuild(*rt, canvas.CanvasSize());
}

}  // namespace engine::ui
