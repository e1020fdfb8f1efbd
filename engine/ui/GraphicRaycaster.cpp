/*
 * Walks the canvas in drawing order and tests each visited object's group, clip and rectangle
 * against the point. An object that passes and has a suitable graphic adds one hit. Just the new
 * hits are then reversed, so what out already held keeps its place.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void GraphicRaycaster::Raycast(Vec2 point, std::vector<RaycastResult>& out) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !IsActiveAndEnabled()) return;
    const size_t first = out.size();
    int depth = 0;
    detail::WalkCanvas(*canvas, [&](SceneObject& o, const detail::WalkState& s) {
        // Counted before any test, so depth is the place among all visited objects, hit or not.
        ++depth;
        if (!s.group.blocksRaycasts) return;
        if (s.clipped && !s.clip.Contains(point)) return;
        if (!s.ScreenRect().Contains(point)) return;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
            out.push_back({&o, g, canvas, canvas->sortingOrder, depth, point});
            break;
        }
    });
    // Drawn last is on top.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine::ui
