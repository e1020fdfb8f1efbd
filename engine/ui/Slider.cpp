/*
 * Turns presses, drags and navigation steps into a value, and shows that value through the anchors
 * of the fill and handle rectangles. Pointer input becomes a fraction of the travel area, then a
 * value, while navigation adds a signed step. Both end in Set, which clamps, stores, moves the
 * anchors and then notifies, so a listener sees the finished state.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::ClampValue(float v) const {
    // Sorted, so the clamp still gets an ordered pair when the minimum lies above the maximum, as
    // it can between two range setter calls.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = math::Clamp(v, lo, hi);
    if (whole_) v = std::nearbyint(v);  // halves to the even neighbour
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value_) {
        // The anchors still need updating, because a range change moves an unchanged value: 5 in
        // 0..10 sits at 0.5, but in 0..20 at 0.25. No event is raised.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) { min_ = v; Set(value_, true); }
void Slider::SetMaxValue(float v) { max_ = v; Set(value_, true); }
void Slider::SetWholeNumbers(bool whole) { whole_ = whole; Set(value_, true); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero below.
    if (max_ == min_) return 0;
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * math::Clamp01(t)); }

float Slider::Step() const {
    if (stepSize > 0) return stepSize;
    return whole_ ? 1.0f : (max_ - min_) * 0.1f;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    // From here t is a screen position, measured from the left or top edge. Bottom to top at 0.25
    // gives t = 0.75, so the fill spans 0.75 to 1.
    if (Reversed()) t = 1 - t;
    // Screen y points down: a bottom-to-top slider fills up from the bottom edge.
    if (RectTransform* fill = fillRect.Get()) {
        if (Horizontal()) {
            fill->anchorMin = {Reversed() ? t : 0.0f, 0};
            fill->anchorMax = {Reversed() ? 1.0f : t, 1};
        } else {
            bool up = direction == Direction::BottomToTop;
            fill->anchorMin = {0, up ? t : 0.0f};
            fill->anchorMax = {1, up ? 1.0f : t};
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        if (Horizontal()) {
            handle->anchorMin = {t, 0};
            handle->anchorMax = {t, 1};
        } else {
            handle->anchorMin = {0, t};
            handle->anchorMax = {1, t};
        }
    }
}

void Slider::SetFromPointer(Vec2 p) {
    // The area the handle travels: the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->ScreenRect();
    // An area without width or height gives 0 instead of a division by zero.
    float t = Horizontal() ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
    t = math::Clamp01(t);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnMove(AxisEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    const bool h = Horizontal();
    float sign = 0;
    switch (e.moveDir) {
        case MoveDirection::Left: sign = h ? -1.0f : 0.0f; break;
        case MoveDirection::Right: sign = h ? 1.0f : 0.0f; break;
        case MoveDirection::Up: sign = h ? 0.0f : 1.0f; break;
        case MoveDirection::Down: sign = h ? 0.0f : -1.0f; break;
        default: break;
    }
    // The move runs across the slider or has no direction, so it goes to the base class to change
    // the selection.
    if (sign == 0) {
        Selectable::OnMove(e);
        return;
    }
    // Right and Up counted as increases so far; these two directions grow the other way.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) sign = -sign;
    e.Use();
    SetValue(value_ + sign * Step());
}

}  // namespace engine::ui
