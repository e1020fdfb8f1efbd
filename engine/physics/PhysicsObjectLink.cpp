/*
 * Ties one scene object to the physics world: a moved transform queues the link for the next sync,
 * and a changed layer refreshes its colliders' filters.
 */
#include "engine/physics/PhysicsObjectLink.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsObjectLink::~PhysicsObjectLink() = default;

void PhysicsObjectLink::OnTransformMoved() { world_.MarkDirty(this); }

void PhysicsObjectLink::OnLayerChanged() {
    for (Collider2D* c : colliders_) c->RefreshFilter();
}

b2Body* PhysicsObjectLink::EnsureStaticBody() {
    // Physics writes poses silently, so a holder made earlier may stand where the object was.
    const Transform& t = object_.GetTransform();
    const Vec3 p = t.Position();
    // An existing holder is moved to the object's present pose and reused, so one link has at most
    // one.
    if (staticBody_) {
        staticBody_->SetTransform({p.x, p.y}, t.Rotation() * math::Deg2Rad);
        return staticBody_;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {p.x, p.y};
    def.angle = t.Rotation() * math::Deg2Rad;
    staticBody_ = world_.CreateBody(def);
    return staticBody_;
}

}  // namespace engine
