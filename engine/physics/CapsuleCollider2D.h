#pragma once
// A capsule fitted into a box of the given full size: vertical capsules have round caps at
// the top and bottom, horizontal ones at the sides.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    CapsuleCollider2D() = default;
    CapsuleCollider2D(Vec2 size, CapsuleDirection2D direction, Vec2 offset = {})
        : size_(size), direction_(direction) {
        offset_ = offset;
    }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void DescribeShape(int index, detail::ShapeDesc& out) const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
