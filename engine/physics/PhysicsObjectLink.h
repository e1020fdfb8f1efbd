#pragma once
// Internal: the physics side of one scene object. It is the object's only Transform and
// layer observer, so it speaks for the object's Body2D and all of its colliders: a Transform
// moved by code marks it for the next sync, a layer change refilters every collider on it.
// It also owns the static holder body of colliders that have no Body2D above them.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

class b2Body;

namespace engine {

class Body2D;
class Collider2D;
class PhysicsWorld;

class PhysicsObjectLink final : public TransformObserver, public LayerObserver {
public:
    PhysicsObjectLink(PhysicsWorld& world, SceneObject& object) : world_(world), object_(object) {}
    ~PhysicsObjectLink() override;

    void OnTransformMoved() override;
    void OnLayerChanged() override;

    SceneObject& Object() const { return object_; }
    b2Body* EnsureStaticBody();

private:
    friend class PhysicsWorld;
    friend class Body2D;
    friend class Collider2D;

    PhysicsWorld& world_;
    SceneObject& object_;
    Body2D* body_ = nullptr;               // the Body2D on this object, if any
    std::vector<Collider2D*> colliders_;   // the colliders on this object
    b2Body* staticBody_ = nullptr;
    int users_ = 0;
    int dirtySlot_ = -1;
    int slot_ = -1;
};

}  // namespace engine
