/*
 * Scrolls by changing the content's anchoredPosition. Drag, wheel, navigation, glide, scroll bars
 * and ScrollToShow all pass through MoveContent, which ignores disabled axes and clamps to the
 * viewport. LateUpdate then measures or applies velocity_, brings a newly selected item into view
 * and finally copies the result to the bars. The bars report back through listeners that
 * SyncScrollbars installs.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {
namespace {

// The slack absorbs rounding: 999.5 units in view out of 1000 is a share of 0.9995, and the bar is
// hidden.
constexpr float kAllVisible = 0.999f;  // a share of the content this close to all of it is all of it

// Called every frame, so SetActive is reached only when the state really changes.
void ShowBar(Scrollbar& bar, bool show) {
    if (bar.Object().ActiveSelf() != show) bar.Object().SetActive(show);
}

}  // namespace

void ScrollView::Awake() {
    if (!viewport)
        if (Transform* t = GetTransform().Find("Viewport")) viewport = t->Owner().GetComponent<RectTransform>();
    if (!content)
        if (Transform* t = GetTransform().Find("Viewport/Content")) content = t->Owner().GetComponent<RectTransform>();
}

// Without a viewport the scroll view's own rectangle serves as the window.
RectTransform* ScrollView::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

float ScrollView::PixelsPerUnit() const {
    auto* rt = GetComponent<RectTransform>();
    Canvas* c = rt ? rt->RootCanvas() : nullptr;
    return c ? c->ScaleFactor() : 1.0f;
}

// The shift that brings the content back within its limits, zero on a disabled axis. For a view
// from 0 to 400 and content 1000 tall at -700, the content ends at 300, so the result is +100 and
// it comes to rest at -600.
Vec2 ScrollView::ClampCorrection() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        if (cSize <= vSize) return vMin - cMin;              // short content rests at the start
        if (cMin > vMin) return vMin - cMin;                 // gap before the content
        if (cMin + cSize < vMin + vSize) return vMin + vSize - (cMin + cSize);  // gap after it
        return 0.0f;
    };
    return {horizontal ? axis(cr.x, cr.w, vr.x, vr.w) : 0.0f, vertical ? axis(cr.y, cr.h, vr.y, vr.h) : 0.0f};
}

// The returned movement is the net one after clamping, so callers can tell that an edge was hit:
// asking for 50 with 20 left returns 20. World units are added straight to anchoredPosition, which
// holds only while the parents are unscaled.
Vec2 ScrollView::MoveContent(Vec2 d) {
    RectTransform* c = content.Get();
    if (!c) return {};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    Vec2 before = c->anchoredPosition;
    c->anchoredPosition += d;
    c->anchoredPosition += ClampCorrection();
    return c->anchoredPosition - before;
}

void ScrollView::ScrollBy(Vec2 units) { MoveContent({-units.x, -units.y}); }

float ScrollView::HorizontalNormalizedPosition() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return 0;
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    float range = cr.w - vr.w;
    return range > 0 ? math::Clamp01((vr.x - cr.x) / range) : 0;
}

// Content 1000 tall in a view of 400 has a range of 600; with its top 150 above the view's the
// result is 1 - 0.25 = 0.75. Content that fits reads as 1, the top.
float ScrollView::VerticalNormalizedPosition() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return 1;
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    float range = cr.h - vr.h;
    return range > 0 ? 1 - math::Clamp01((vr.y - cr.y) / range) : 1;
}

void ScrollView::SetHorizontalNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    float wantX = vr.x - math::Clamp01(t) * std::max(0.0f, cr.w - vr.w);
    MoveContent({wantX - cr.x, 0});
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    Rect cr = c->WorldRect(), vr = v->WorldRect();
    // The inverse of the getter: t = 0.75 over a range of 600 puts the content's top 150 above the
    // view's.
    float wantY = vr.y - (1 - math::Clamp01(t)) * std::max(0.0f, cr.h - vr.h);
    MoveContent({0, wantY - cr.y});
}

void ScrollView::ScrollToShow(const RectTransform& item) {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v || !c || !item.IsDescendantOf(*c)) return;
    Rect r = item.WorldRect(), vr = v->WorldRect();
    const float m = visibleMargin;
    auto axis = [m](float iMin, float iSize, float vMin, float vSize) {
        // An item that does not fit together with both margins is aligned by its start, so its
        // beginning is what shows.
        if (iSize + 2 * m >= vSize || iMin - m < vMin) return vMin - (iMin - m);
        // With a margin of 16, an item from 390 to 440 in a view ending at 400 moves the content
        // by 400 - 456 = -56.
        if (iMin + iSize + m > vMin + vSize) return vMin + vSize - (iMin + iSize + m);
        return 0.0f;
    };
    MoveContent({axis(r.x, r.w, vr.x, vr.w), axis(r.y, r.h, vr.y, vr.h)});
    // A glide still running would carry the item out of view again.
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            // Speed comes from how far the content really moved, so pulling against an edge builds
            // up none. Each frame blends in dt * 10 of the new reading, 20% at dt = 0.02, which
            // evens out jerky pointer input.
            Vec2 v = (c->anchoredPosition - lastContentPosition_) / dt;
            velocity_ = Vec2::Lerp(velocity_, v, math::Clamp01(dt * 10));
        }
    } else if (inertia && velocity_.SqrMagnitude() > 1.0f && dt > 0) {
        Vec2 wanted = velocity_ * dt;
        Vec2 moved = MoveContent(wanted);
        // Stopped by an edge: that axis loses its speed.
        if (std::fabs(moved.x - wanted.x) > 0.01f) velocity_.x = 0;
        if (std::fabs(moved.y - wanted.y) > 0.01f) velocity_.y = 0;
        // Raising to dt makes the slowdown independent of frame rate: at 0.135 per second, two
        // half-second steps keep about 0.367 each, 0.135 together.
        velocity_ *= std::pow(decelerationRate, dt);
    } else {
        velocity_ = {};
        // Also applies at rest, because the content or viewport may have changed size since the
        // last frame.
        c->anchoredPosition += ClampCorrection();
    }
    lastContentPosition_ = c->anchoredPosition;

    EventSystem* es = keepSelectionVisible ? EventSystem::Current() : nullptr;
    SceneObject* sel = es ? es->CurrentSelected() : nullptr;
    // Acts only when the selection changes, so the user can scroll away from the selected item
    // without being pulled back. Selections outside the content are remembered too, which makes a
    // return to the same item count as a change.
    if (es && sel != lastSelected_.Get()) {
        lastSelected_ = sel;
        if (sel && sel->GetTransform().IsChildOf(c->GetTransform()))
            if (auto* item = sel->GetComponent<RectTransform>()) {
                // Item rectangles must be up to date before they are measured, for instance when
                // the list has just been filled.
                LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
                ScrollToShow(*item);
                // Taken again so that this jump is not read as drag speed in the next frame.
                lastContentPosition_ = c->anchoredPosition;
            }
    }
    SyncScrollbars();
}

void ScrollView::SyncScrollbars() {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    const Rect cr = c->WorldRect(), vr = v->WorldRect();
    const Ref<ScrollView> self(this);
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // Checked every frame, so a bar assigned later is still connected, and each bar gets one
        // listener from this view.
        if (!bar->onValueChanged.HasListenersOf(this))
            bar->onValueChanged.AddListener([self](float t) {
                if (ScrollView* s = self.Get()) {
                    s->SetHorizontalNormalizedPosition(t);
                    s->StopMovement();
                }
            }, this);
        const float share = cr.w > 0 ? vr.w / cr.w : 1;
        bar->SetSize(share);
        // Setting the value silently keeps the bar from calling back into this view and stopping
        // its glide every frame.
        bar->SetValueWithoutNotify(HorizontalNormalizedPosition());
        if (autoHideScrollbars) ShowBar(*bar, share < kAllVisible);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        if (!bar->onValueChanged.HasListenersOf(this))
            bar->onValueChanged.AddListener([self](float t) {
                if (ScrollView* s = self.Get()) {
                    s->SetVerticalNormalizedPosition(1 - t);  // the bar counts from the top
                    s->StopMovement();
                }
            }, this);
        const float share = cr.h > 0 ? vr.h / cr.h : 1;
        bar->SetSize(share);
        bar->SetValueWithoutNotify(1 - VerticalNormalizedPosition());
        if (autoHideScrollbars) ShowBar(*bar, share < kAllVisible);
    }
}

// Stops the glide before OnBeginDrag, so pressing moving content halts it even if no drag follows.
void ScrollView::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !content) return;
    dragging_ = true;
    dragStartPointer_ = e.position;
    dragStartContent_ = content->anchoredPosition;
}

// Works from the drag's start rather than from the last event, so after overshooting an edge the
// content stays put until the pointer comes back to the matching place. Pointer pixels become
// canvas units: 100 pixels at scale 2 move it by 50.
void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c) return;
    Vec2 pointerUnits = (e.position - dragStartPointer_) / PixelsPerUnit();
    Vec2 target = dragStartContent_ + pointerUnits;
    MoveContent(target - c->anchoredPosition);
}

// velocity_ is kept, and LateUpdate carries on with it as the glide.
void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    Vec2 d = e.scrollDelta;
    // A wheel turned away from the user shows what is above.
    Vec2 units{d.x * scrollSensitivity, -d.y * scrollSensitivity};
    // A view that scrolls only sideways takes the ordinary wheel as horizontal movement.
    if (!vertical && horizontal && d.x == 0) units = {-d.y * scrollSensitivity, 0};
    ScrollBy(units);
    velocity_ = {};
    e.Use();
}

void ScrollView::OnMove(AxisEventData& e) {
    Vec2 dir = DirectionVector(e.moveDir);
    Vec2 moved = MoveContent({-dir.x * keyboardStep, -dir.y * keyboardStep});
    // At an edge nothing moves and the event stays unused, whereas OnScroll uses it regardless.
    if (moved.SqrMagnitude() > 0) e.Use();
}

}  // namespace engine::ui
