#pragma once
// Walks a canvas's active tree in drawing order (parents before children, children in
// sibling order), handing each element its placement, its clip rectangle (from the masks
// above it, in pixels) and the combined effect of the canvas groups above it.
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

struct WalkState {
    RectTransform::Placement placement;
    Rect clip;  // pixels
    bool clipped = false;
    CanvasGroup::Effect group;
    float scaleFactor = 1;  // pixels per canvas unit
    Rect ScreenRect() const { return placement.World().Scaled(scaleFactor); }
    float PixelScale() const { return scaleFactor * placement.scale.x; }
};

template <typename Visit>
void WalkNode(RectTransform& rt, const WalkState& parent, Visit& visit) {
    SceneObject& o = rt.Object();
    if (!o.ActiveSelf()) return;
    WalkState s = parent;
    s.placement = rt.ChildPlacement(parent.placement);
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) g->Apply(s.group);
    visit(o, s);
    if (auto* m = o.GetComponent<RectMask>(); m && m->Enabled()) {
        Rect mine = s.ScreenRect();
        s.clip = s.clipped ? Rect::Intersect(s.clip, mine) : mine;
        s.clipped = true;
    }
    for (Transform* child : o.GetTransform().Children())
        if (auto* c = child->Owner().GetComponent<RectTransform>()) WalkNode(*c, s, visit);
}

template <typename Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    auto* rt = canvas.GetComponent<RectTransform>();
    if (!rt || !canvas.IsActiveAndEnabled()) return;
    WalkState root;
    root.placement = RectTransform::RootPlacement(canvas.CanvasSize(), canvas.CanvasOrigin());
    root.scaleFactor = canvas.ScaleFactor();
    root.group = CanvasGroup::EffectOn(canvas.Object());
    SceneObject& o = canvas.Object();
    visit(o, root);
    for (Transform* child : o.GetTransform().Children())
        if (auto* c = child->Owner().GetComponent<RectTransform>()) WalkNode(*c, root, visit);
}

}  // namespace engine::ui::detail
