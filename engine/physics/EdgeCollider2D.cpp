/*
 * Turns a line of points into one segment per neighbouring pair.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

// Four points give three segments; without the test an empty list would give -1.
int EdgeCollider2D::ShapeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

void EdgeCollider2D::DescribeShape(int index, detail::ShapeDesc& out) const {
    out.kind = detail::ShapeDesc::Kind::Segment;
    out.count = 2;
    out.points[0] = offset_ + points_[static_cast<size_t>(index)];
    out.points[1] = offset_ + points_[static_cast<size_t>(index) + 1];
}

}  // namespace engine
