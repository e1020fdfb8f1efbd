/*
 * Picks the children a layout group works on, in child order, and selects a vector's x or y by
 * axis number.
 */
#pragma once
// The children a layout group arranges: active, with a rectangle, not ignoring layout.
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::detail {

inline RectTransform* LayoutChild(Transform* child) {
    SceneObject& o = child->Owner();
    if (!o.ActiveSelf()) return nullptr;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return nullptr;
    // A disabled LayoutElement does not take the child out.
    if (auto* le = o.GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) return nullptr;
    return rt;
}

template <typename F>
void ForEachLayoutChild(RectTransform& self, F f) {
    for (Transform* child : self.GetTransform().Children())
        if (RectTransform* rt = LayoutChild(child)) f(*rt);
}

// Returns a reference so callers can write the component; constant vectors get a copy from the
// overload below.
inline float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine::ui::detail
