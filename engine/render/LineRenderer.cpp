/*
 * Holds the points of a line, converts them to world space on request, and registers with the
 * RenderSystem while enabled.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(count, 0))); }

// Writing past the end grows the line, and skipped points are value-initialised; a negative index
// is ignored.
void LineRenderer::SetPosition(int index, Vec2 point) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= points_.size()) points_.resize(static_cast<size_t>(index) + 1);
    points_[static_cast<size_t>(index)] = point;
}

// The index is not checked here: it must be below PositionCount().
Vec2 LineRenderer::WorldPoint(int index) const {
    Vec2 p = points_[static_cast<size_t>(index)];
    return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

float LineRenderer::WorldLength() const {
    float len = 0;
    for (int i = 1; i < PositionCount(); ++i) len += Vec2::Distance(WorldPoint(i - 1), WorldPoint(i));
    return len;
}

void LineRenderer::OnEnable() { Object().GetEngine().GetOrCreateSystem<RenderSystem>().Register(this); }
void LineRenderer::OnDisable() {
    // Find rather than create, so disabling never brings a RenderSystem into being.
    if (auto* rs = Object().GetEngine().FindSystem<RenderSystem>()) rs->Unregister(this);
}

}  // namespace engine::render
