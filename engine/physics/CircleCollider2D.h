#pragma once
// A circle: offset and radius in local units.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) { offset_ = offset; }

    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void DescribeShape(int index, detail::ShapeDesc& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
