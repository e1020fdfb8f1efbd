#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::DescribeShape(int, detail::ShapeDesc& out) const {
    // Degenerate boxes would be replaced by Box2D with a unit box; keep a sliver instead.
    const float hx = std::max(size_.x * 0.5f, 0.005f), hy = std::max(size_.y * 0.5f, 0.005f);
    out.kind = detail::ShapeDesc::Kind::Polygon;
    out.count = 4;
    out.points[0] = offset_ + Vec2{-hx, -hy};
    out.points[1] = offset_ + Vec2{hx, -hy};
    out.points[2] = offset_ + Vec2{hx, hy};
    out.points[3] = offset_ + Vec2{-hx, hy};
}

}  // namespace engine
