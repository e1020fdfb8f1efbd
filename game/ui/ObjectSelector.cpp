/*
 * Asks the physics engine for the colliders in a circle around this object, then keeps the one at
 * the smallest distance in a single pass. The result buffer is a member reused between calls.
 */
#include "game/ui/ObjectSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

engine::Transform* ObjectSelector::FindClosestObject() {
    const engine::Vec3 here = GetTransform().Position();
    engine::Physics2D::OverlapCircleAll(here.xy(), detectionRadius, targetLayer, scratch_);
    engine::Transform* closest = nullptr;
    float best = 0;
    for (engine::Collider2D* c : scratch_) {
        // Measured to the object's position in 3D, not to its collider's edge, so a collider
        // reaching into the circle can lie farther away than detectionRadius.
        const float d = engine::Vec3::Distance(c->GetTransform().Position(), here);
        if (!closest || d < best) {  // strictly nearer: the first found keeps a tie
            closest = &c->GetTransform();
            best = d;
        }
    }
    return closest;
}

}  // namespace game
