#pragma once
// What a collision callback receives: the other collider, its object and body, the contact
// points and the relative velocity. Seen from the receiving side: normals point from the
// other collider toward the receiver's (like a floor's normal points up at what lands on it).
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Body2D;
class Collider2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;                // world units
    Vec2 normal;               // unit, from the other collider toward ours
    float separation = 0;      // world units, negative when overlapping
    float normalImpulse = 0;   // N·s the solver applied along the normal in the last step
    float tangentImpulse = 0;  // N·s of friction in the last step
};

class Collision2D {
public:
    // The other collider, and ours.
    Collider2D& Collider() const { return *collider_; }
    Collider2D& OtherCollider() const { return *otherCollider_; }
    // The other collider's object (GameObject in the editor's words) and transform.
    SceneObject& Object() const;
    Transform& GetTransform() const;
    // Bodies the two colliders are attached to; null for a collider on the static holder.
    Body2D* Rigidbody() const { return rigidbody_; }
    Body2D* OtherRigidbody() const { return otherRigidbody_; }
    // The other body's linear velocity minus ours, world units per second.
    Vec2 RelativeVelocity() const { return relativeVelocity_; }
    std::span<const ContactPoint2D> Contacts() const { return {points_, static_cast<size_t>(count_)}; }
    int ContactCount() const { return count_; }
    const ContactPoint2D& GetContact(int index) const { return points_[index]; }

private:
    friend class PhysicsWorld;
    Collider2D* collider_ = nullptr;
    Collider2D* otherCollider_ = nullptr;
    Body2D* rigidbody_ = nullptr;
    Body2D* otherRigidbody_ = nullptr;
    Vec2 relativeVelocity_{};
    ContactPoint2D points_[2]{};
    int count_ = 0;
};

}  // namespace engine
