/*
 * Derives centre and size from two corners and tests points and boxes with edges counted as
 * inside, so touching boxes intersect; min must not exceed max.
 */
#pragma once
// An axis-aligned box in world units.
#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    Vec2 min{}, max{};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

}  // namespace engine
