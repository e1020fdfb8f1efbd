#pragma once
// Outlines in world units for the debug view (F3). Modules that know shapes (physics colliders)
// add a drawer to the RenderSystem and describe their shapes here when the view is on.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

class DebugDraw {
public:
    struct Segment {
        Vec2 a, b;
        Color color;
    };

    void Line(Vec2 a, Vec2 b, Color c) { segments_.push_back({a, b, c}); }
    void Circle(Vec2 centre, float radius, Color c, int sides = 20);
    void Polygon(std::span<const Vec2> points, Color c);
    void Box(Vec2 centre, Vec2 size, float angleDegrees, Color c);
    void Cross(Vec2 at, float size, Color c);

    const std::vector<Segment>& Segments() const { return segments_; }
    void Clear() { segments_.clear(); }

private:
    std::vector<Segment> segments_;
};

}  // namespace engine::render
