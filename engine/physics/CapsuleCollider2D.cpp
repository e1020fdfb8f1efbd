/*
 * Describes a capsule as a thin four-corner polygon plus a rounding radius; its setters call
 * ShapeChanged so that live fixtures follow.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::DescribeShape(int, detail::ShapeDesc& out) const {
    // A thin core rounded by the cap radius: Box2D collides rounded polygons exactly.
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size_.x : size_.y;
    const float along = vertical ? size_.y : size_.x;
    const float radius = std::max(across * 0.5f, 0.01f);
    constexpr float core = 0.005f;  // half-width of the core, local units
    // The default 0.5 by 1 vertical capsule has radius 0.25 and half = 0.5 - 0.25 = 0.25, with
    // 0.245 of rounding around the core. When the length doesn't exceed the width, half falls back
    // to core and the shape is nearly a circle.
    const float half = std::max(along * 0.5f - radius, core);
    const float hx = vertical ? core : half, hy = vertical ? half : core;
    out.kind = detail::ShapeDesc::Kind::Polygon;
    out.count = 4;
    out.points[0] = offset_ + Vec2{-hx, -hy};
    out.points[1] = offset_ + Vec2{hx, -hy};
    out.points[2] = offset_ + Vec2{hx, hy};
    out.points[3] = offset_ + Vec2{-hx, hy};
    out.radius = std::max(radius - core, 0.001f);
}

}  // namespace engine
