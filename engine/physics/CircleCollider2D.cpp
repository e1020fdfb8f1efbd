/*
 * Describes a circle for the base collider; a negative radius is stored as zero, which Build
 * raises to kMinExtent.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::DescribeShape(int, detail::ShapeDesc& out) const {
    out.kind = detail::ShapeDesc::Kind::Circle;
    out.center = offset_;
    out.radius = radius_;
}

}  // namespace engine
