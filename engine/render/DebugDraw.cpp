/*
 * Breaks shapes down into line segments in world units, appended to one list that grows until
 * Clear. Box goes through Polygon, and everything ends in Line.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>

namespace engine::render {

// The last step reaches a full turn, which closes the ring; 20 sides make steps of 18 degrees.
void DebugDraw::Circle(Vec2 centre, float radius, Color c, int sides) {
    sides = sides < 6 ? 6 : sides;
    Vec2 prev = centre + Vec2{radius, 0};
    for (int i = 1; i <= sides; ++i) {
        float a = 2 * math::Pi * static_cast<float>(i) / static_cast<float>(sides);
        Vec2 next = centre + Vec2{std::cos(a) * radius, std::sin(a) * radius};
        Line(prev, next, c);
        prev = next;
    }
}

void DebugDraw::Polygon(std::span<const Vec2> points, Color c) {
    // The modulo joins the last point to the first; no points draw nothing.
    for (size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], c);
}

void DebugDraw::Box(Vec2 centre, Vec2 size, float angleDegrees, Color c) {
    const Vec2 h = size * 0.5f;
    const Vec2 corners[4] = {centre + math::Rotate({-h.x, -h.y}, angleDegrees), centre + math::Rotate({h.x, -h.y}, angleDegrees),
                             centre + math::Rotate({h.x, h.y}, angleDegrees), centre + math::Rotate({-h.x, h.y}, angleDegrees)};
    Polygon(corners, c);
}

// `size` is the reach from the centre, so each bar is twice that long.
void DebugDraw::Cross(Vec2 at, float size, Color c) {
    Line(at - Vec2{size, 0}, at + Vec2{size, 0}, c);
    Line(at - Vec2{0, size}, at + Vec2{0, size}, c);
}

}  // namespace engine::render
