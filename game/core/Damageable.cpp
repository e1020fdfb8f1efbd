#include "game/core/Damageable.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"

namespace game {
namespace {

void Push(engine::Collider2D& struck, engine::Vec2 knockback) {
    if (knockback.x == 0 && knockback.y == 0) return;
    engine::Body2D* body = struck.AttachedRigidbody();
    if (!body) body = struck.Object().GetComponent<engine::Body2D>();
    // A body is pushed whether or not it could be hurt: the blow lands either way.
    if (body) body->AddImpulse(knockback);
}

}  // namespace

Damageable* FindDamageable(engine::Collider2D& struck) { return struck.Object().GetComponentInParent<Damageable>(); }

bool DealHit(engine::Collider2D& struck, const Hit& hit) {
    Damageable* target = FindDamageable(struck);
    const bool taken = target && target->TakeHit(hit);
    Push(struck, hit.knockback);
    return taken;
}

bool DealHitToEvery(engine::Collider2D& struck, const Hit& hit) {
    bool taken = false;
    for (const engine::Transform* t = &struck.GetTransform(); t; t = t->Parent()) {
        const engine::SceneObject& owner = t->Owner();
        if (!owner.GetComponent<Damageable>()) continue;
        // Every one on this object, in component order; a hit may not add or remove components.
        for (const auto& c : owner.Components())
            if (auto* d = dynamic_cast<Damageable*>(c.get())) taken = d->TakeHit(hit) || taken;
        break;
    }
    Push(struck, hit.knockback);
    return taken;
}

bool DealHit(engine::SceneObject& target, const Hit& hit) {
    Damageable* d = target.GetComponent<Damageable>();
    return d && d->TakeHit(hit);
}

}  // namespace game
