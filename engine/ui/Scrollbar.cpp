/*
 * Keeps a position and a visible share, both clamped to 0..1, and expresses them as the handle's
 * anchors. Pointer input runs through SetFromPointer to SetValue, which notifies listeners only on
 * a change; the owner of the position uses SetValueWithoutNotify to avoid an echo.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Scrollbar::SetValue(float v) {
    v = math::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = math::Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    size_ = math::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::OnEnable() { UpdateVisuals(); }

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // The handle travels only the part it does not cover: value 0.5 and size 0.2 give anchors 0.4
    // and 0.6, and value 1 ends exactly at 1.
    const float start = value_ * (1 - size_), end = start + size_;
    if (Horizontal()) {
        handle->anchorMin.x = start;
        handle->anchorMax.x = end;
    } else {
        handle->anchorMin.y = start;  // canvas y runs down: 0 is the top
        handle->anchorMax.y = end;
    }
}

void Scrollbar::SetFromPointer(Vec2 p) {
    RectTransform* handle = handleRect.Get();
    RectTransform* area = handle ? handle->ParentRect() : nullptr;
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Rect r = area->ScreenRect();
    const float length = Horizontal() ? r.w : r.h;
    const float travel = length * (1 - size_);
    if (travel <= 0) return;  // everything is in view: nothing to move
    const float along = Horizontal() ? p.x - r.x : p.y - r.y;
    // Half the handle's length is taken off to centre it: on a bar of 200 pixels with size 0.2, a
    // press at 100 gives (100 - 20) / 160 = 0.5.
    SetValue((along - length * size_ * 0.5f) / travel);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled()) return;
    SetFromPointer(e.position);
}

// The handle should follow from the first pixel of movement.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine::ui
