#pragma once
// An axis-aligned box in local space (it turns with the object): offset and full size.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { offset_ = offset; }

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void DescribeShape(int index, detail::ShapeDesc& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
