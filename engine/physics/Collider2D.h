#pragma once
// Base of the 2D colliders. An enabled collider on an active object is a fixture of the
// nearest Body2D on its object or its parents; without one it sits on a static holder that
// follows the object's Transform when code moves it. Disabling the collider (or its object)
// removes it from the world: touching partners get their exit callbacks at once.
//
// Shapes are described in the object's local space and scaled by its lossy scale when they
// enter the world; a later change of scale takes effect when a shape property is set again
// or the collider is re-enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;
class PhysicsWorld;
class PhysicsObjectLink;

namespace detail {
// One convex piece of a collider in object-local coordinates (before scale).
struct ShapeDesc {
    enum class Kind { Circle, Polygon, Segment };
    Kind kind = Kind::Circle;
    Vec2 points[8]{};  // polygon corners counter-clockwise, or the segment's two ends
    int count = 0;
    Vec2 center{};     // circle centre
    float radius = 0;  // circle radius, or the rounding of a polygon (capsules)
};
}  // namespace detail

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTrigger*) and pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }  // local units
    void SetOffset(Vec2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    float Density() const { return density_; }  // shapes the inertia; the body's mass is set on Body2D
    void SetDensity(float density);

    // The body this collider is attached to; null on the static holder or when not in the world.
    Body2D* AttachedRigidbody() const { return attachedRigidbody_; }
    bool InWorld() const { return !fixtures_.empty(); }

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;

    // World-space box around the shape; a zero box at the object's position when the collider
    // is not in the world.
    Bounds2D Bounds() const;
    // The point of the shape nearest to position; position itself when it lies inside or the
    // collider is not in the world.
    Vec2 ClosestPoint(Vec2 position) const;
    bool OverlapPoint(Vec2 point) const;
    // Whether this collider currently touches the other (after the last step).
    bool IsTouching(const Collider2D& other) const;

    // Order of first activation; queries return colliders in this order.
    std::uint32_t Serial() const { return serial_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnReuse() override;

protected:
    // Subclasses describe their pieces; call ShapeChanged() after changing geometry.
    virtual int ShapeCount() const { return 1; }
    virtual void DescribeShape(int index, detail::ShapeDesc& out) const = 0;
    void ShapeChanged();

    Vec2 offset_{};

private:
    friend class PhysicsWorld;
    friend class PhysicsObjectLink;
    friend class Body2D;

    void CreateFixtures();
    void DestroyFixtures();
    void Reattach();
    void UpdateShapesInPlace();
    void RefreshFilter();

    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

    PhysicsWorld* world_ = nullptr;
    PhysicsObjectLink* link_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    b2Body* attachedBody_ = nullptr;
    Body2D* attachedRigidbody_ = nullptr;
    std::vector<Collider2D*> ignored_;  // IgnoreCollision partners, both ways
    std::uint32_t serial_ = 0;
    std::uint32_t fixtureGeneration_ = 0;  // bumped whenever the fixtures leave the world
    int layer_ = 0;                        // the object's layer as the filter last saw it
    int activeSlot_ = -1;
};

}  // namespace engine
